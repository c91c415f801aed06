#pragma once
// The scene's rate dialog: asks the player for one to five stars. A rating of MinimumRate stars or
// more opens the store page (the model's link, http or https only); any rating marks the app as
// rated, after which Show does nothing for good. Later puts it off and restarts the launch count.
//
//   RateUs::Initialize();                       // before the scene with the dialog is loaded
//   if (!RateUs::Instance()->IsAppRated()) RateUs::Instance()->Show();
//
// The launch check runs once, when the dialog is created, and only when Initialize came earlier
// and the record's IsAutomatic holds: each launch counts one; at RemindRating launches (not rated)
// the dialog opens and the count starts again at 1. That is why Initialize is process-wide: armed
// on one run's scene, the dialog of the next scene load sees it.
//
// The state lives in RateUsPrefsData, read when the dialog is created and saved on every change.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/system/DeviceClock.h"
#include "engine/ui/widgets/Image.h"
#include "framework/SingletonBehaviour.h"
#include "framework/ui/rateus/RateUsModel.h"
#include "framework/ui/rateus/RateUsPrefsData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vesk::UI {

class RateUsView;

class RateUs : public SingletonBehaviour<RateUs> {
public:
    QUILLO_TYPE_NAME("Vesk.UI.RateUs")

    static constexpr std::string_view GlassName = "Glass";
    static constexpr std::string_view DefaultMessage = "How do you like game?";
    static constexpr std::string_view DefaultDescription = "Thank you.";
    static constexpr std::string_view DefaultLaterButtonText = "Later";
    static constexpr std::string_view DefaultRateButtonText = "Rate";

    // Without a model the defaults apply (placeholder links, which open nothing).
    explicit RateUs(RateUsView* view = nullptr, std::shared_ptr<RateUsModel> model = nullptr);

    Engine::Event<> Later;
    Engine::Event<> Showed;
    Engine::Event<int> Rate;

    // Arms the launch check of the next dialog created.
    static void Initialize();
    static bool IsInitialized();

    // Opens the dialog unless the app is rated.
    void Show();
    bool IsAppRated() const;
    bool IsTimeToOpen() const { return _isTimeToOpen; }
    void SetIsTimeToOpen(bool value) { _isTimeToOpen = value; }
    // When the dialog was last shown, in local date-time ticks (0: never).
    std::int64_t LastShowedTicks() const;
    Engine::CalendarTime LastShowedTime() const { return Engine::DeviceClock::FromTicks(LastShowedTicks()); }

    const std::string& Message() const { return _message; }
    void SetMessage(std::string text) { _message = std::move(text); }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string text) { _description = std::move(text); }
    const std::string& LaterButtonText() const { return _laterButtonText; }
    void SetLaterButtonText(std::string text) { _laterButtonText = std::move(text); }
    const std::string& RateButtonText() const { return _rateButtonText; }
    void SetRateButtonText(std::string text) { _rateButtonText = std::move(text); }

    RateUsView* View() const { return _view.Get(); }
    const RateUsModel& Model() const { return *_model; }
    const RateUsPrefsData* Data() const { return _data.get(); }
    Engine::Image* Glass() const { return _glassImage.Get(); }

protected:
    void OnCreated() override;
    void OnTeardown() override;

    virtual void OnShow();
    virtual void OnRate(int rate);
    virtual void OnLater();

private:
    void MakeGlass();
    void SetGlass(bool on);
    void SaveData();

    Engine::Ref<RateUsView> _view;
    std::shared_ptr<RateUsModel> _model;
    Engine::Ref<Engine::GameObject> _glass;
    Engine::Ref<Engine::Image> _glassImage;
    std::unique_ptr<RateUsPrefsData> _data;
    std::string _message{DefaultMessage};
    std::string _description{DefaultDescription};
    std::string _laterButtonText{DefaultLaterButtonText};
    std::string _rateButtonText{DefaultRateButtonText};
    bool _isTimeToOpen = false;
    Engine::EventToken _rateToken = 0;
    Engine::EventToken _laterToken = 0;
};

} // namespace Vesk::UI
