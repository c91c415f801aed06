#pragma once
// The rate dialog's panel: a title, a thank-you line, a row of stars, a Later button and a rate
// button that answers once a star is chosen.
//
// Each activation hides the thank-you line; an activation fills the four texts, a deactivation
// clears the stars and turns the rate button off again. A rate click shows the thank-you line,
// raises Rate with the stars chosen and leaves both buttons without listeners, so a second press
// during the dialog's closing does nothing.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/rateus/Rating.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <string>
#include <string_view>

namespace Vesk::UI {

// The view's parts as the scene has them; any may be missing.
struct RateUsViewParts {
    Engine::Text* MessageText = nullptr;
    Engine::Text* DescriptionText = nullptr;
    Engine::Button* LaterButton = nullptr;
    Engine::Button* RateButton = nullptr;
    Vesk::UI::Rating* Rating = nullptr;
};

class RateUsView : public UIBaseBehaviour {
public:
    using Parts = RateUsViewParts;

    static constexpr std::string_view ObjectName = "RateUsView";
    static constexpr Engine::Vector2 Size{900, 820};
    static constexpr int StarCount = 5;

    // The game's panel under parent, at its centre, with a scale tweener for the pop-in.
    static RateUsView* Build(Engine::GameObject* parent);

    explicit RateUsView(Parts parts = {});

    Engine::Event<> Later;
    Engine::Event<int> Rate;

    // The texts shown at the next activation.
    const std::string& Message() const { return _message; }
    void SetMessage(std::string text) { _message = std::move(text); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string text) { _description = std::move(text); }
    const std::string& LaterButtonText() const { return _laterText; }
    void SetLaterButtonText(std::string text) { _laterText = std::move(text); }
    const std::string& RateButtonText() const { return _rateText; }
    void SetRateButtonText(std::string text) { _rateText = std::move(text); }

    // The stars chosen since the last rate click or deactivation.
    int CurrentRate() const { return _rate; }
    Engine::Text* MessageText() const { return _messageText.Get(); }
    Engine::Text* DescriptionText() const { return _descriptionText.Get(); }
    Engine::Button* LaterButton() const { return _laterButton.Get(); }
    Engine::Button* RateButton() const { return _rateButton.Get(); }
    Vesk::UI::Rating* GetRating() const { return _rating.Get(); }

protected:
    void OnCreated() override;
    void OnActivated(bool activated) override;
    void OnTeardown() override;

private:
    void RateButton_Click();
    void ClearButtons();

    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Button> _laterButton;
    Engine::Ref<Engine::Button> _rateButton;
    Engine::Ref<Vesk::UI::Rating> _rating;
    std::string _message;
    std::string _description;
    std::string _laterText;
    std::string _rateText;
    int _rate = 0;
    Engine::Ref<Engine::Text> _laterButtonText;
    Engine::Ref<Engine::Text> _rateButtonText;
};

} // namespace Vesk::UI
