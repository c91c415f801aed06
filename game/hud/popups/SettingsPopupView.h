#pragma once
// The settings popup: switches for all sound, sound effects and haptics (each on meaning off),
// the picture-set chooser's button, the remove-ads button in its row (the row goes once anything
// is bought), the game's version as "v <version>", and the admin panel's button in its row, which
// the screen shows only in admin mode. The screen that opens it wires the controls.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/messaging/ISubscriber.h"
#include "framework/messaging/PurchasedMessage.h"
#include "game/hud/popups/ClosedPopupView.h"

#include <string_view>

namespace Vesk::Quillo {

class SettingsPopupView : public ClosedPopupView, public Messaging::ISubscriber<PurchasedMessage> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SettingsPopupView")
    static constexpr std::string_view VersionPrefix = "v ";

    struct Parts {
        Engine::Button* Close = nullptr;
        Engine::Toggle* MuteSfx = nullptr;
        Engine::Toggle* MuteBackground = nullptr;
        Engine::Toggle* Vibration = nullptr;
        Engine::Button* ChooseImages = nullptr;
        Engine::Button* RemoveAds = nullptr;
        Engine::Text* Version = nullptr;
        Engine::Button* AdminPanel = nullptr;
    };
    explicit SettingsPopupView(const Parts& parts);

    Engine::Toggle* MuteSfxToggle() const { return _muteSfxToggle.Get(); }
    Engine::Toggle* MuteBackgroundToggle() const { return _muteBackgroundToggle.Get(); }
    Engine::Toggle* VibrationToggle() const { return _vibrationToggle.Get(); }
    Engine::Button* ChooseImagesButton() const { return _chooseImagesButton.Get(); }
    Engine::Button* RemoveAdsButton() const { return _removeAdsButton.Get(); }
    Engine::Text* VersionText() const { return _versionText.Get(); }
    Engine::Button* AdminPanelButton() const { return _adminPanelButton.Get(); }

    void OnReceiveMessage(const PurchasedMessage& message) override;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Toggle> _muteSfxToggle;
    Engine::Ref<Engine::Toggle> _muteBackgroundToggle;
    Engine::Ref<Engine::Toggle> _vibrationToggle;
    Engine::Ref<Engine::Button> _chooseImagesButton;
    Engine::Ref<Engine::Button> _removeAdsButton;
    Engine::Ref<Engine::Text> _versionText;
    Engine::Ref<Engine::Button> _adminPanelButton;
};

} // namespace Vesk::Quillo
