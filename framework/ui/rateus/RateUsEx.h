#pragma once
// The game's rate dialog: its texts are the localized terms, the panel pops in from 80 % of its
// size 0.2 s after it is asked to show, and after a rating the thank-you line stays on screen for
// one second before the dialog closes.
//
//   RateUsEx::RegisterTemplate();
//   Engine::Templates::Instantiate<RateUsEx>("RateUs", rootCanvas);
#include "framework/ui/rateus/RateUs.h"

#include <memory>
#include <string_view>

namespace Vesk::UI {

class RateUsEx : public RateUs {
public:
    static constexpr std::string_view TemplateName = "RateUs";
    static constexpr std::string_view TitleTerm = "Rate Title";
    static constexpr std::string_view ThanksTerm = "Rate Thanks";
    static constexpr std::string_view LaterTerm = "Rate Later";
    static constexpr std::string_view SubmitTerm = "Rate Submit";
    static constexpr float OpenDelay = 0.2f;
    static constexpr float CloseDelay = 1.f;
    static constexpr float OpeningScale = 0.8f;
    // The game's store page, opened by ratings of four stars and more.
    static constexpr std::string_view StoreLink =
        "https://play.google.com/store/apps/details?id=com.vesk.quillo";

    // The game's model: a half-dark glass and the game's store page.
    static std::shared_ptr<RateUsModel> GameModel();
    // Registers TemplateName, once per process.
    static void RegisterTemplate();
    // A full-screen rectangle under parent (a canvas of its own without one) holding the glass,
    // the game's panel and the dialog.
    static Engine::GameObject* Build(Engine::GameObject* parent);

    using RateUs::RateUs;

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnRate(int rate) override;
};

} // namespace Vesk::UI
