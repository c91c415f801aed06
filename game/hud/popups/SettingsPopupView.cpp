/*
 * Fills in the version line and hides the remove-ads row when a purchase message arrives.
 * OnCreated subscribes to the purchase messages, which then reach OnReceiveMessage.
 */
#include "game/hud/popups/SettingsPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/system/SystemInfo.h"
#include "framework/messaging/PurchaseAggregator.h"

#include <string>

namespace Vesk::Quillo {

SettingsPopupView::SettingsPopupView(const Parts& parts)
    : ClosedPopupView(parts.Close), _muteSfxToggle(parts.MuteSfx),
      _muteBackgroundToggle(parts.MuteBackground), _vibrationToggle(parts.Vibration),
      _chooseImagesButton(parts.ChooseImages), _removeAdsButton(parts.RemoveAds), _versionText(parts.Version),
      _adminPanelButton(parts.AdminPanel) {}

void SettingsPopupView::OnCreated() {
    ClosedPopupView::OnCreated();
    PurchaseAggregator::Instance().Subscribe(Messaging::SubscriberRef(this));
    if (Engine::Text* version = _versionText.Get())
        version->SetText(std::string(VersionPrefix) + std::string(Engine::SystemInfo::Version()));
}

// The message's content is not looked at, so whichever product was bought has the same effect.
void SettingsPopupView::OnReceiveMessage(const PurchasedMessage&) {
    // The button's parent is switched off, not just the button, so the whole row goes. Without a
    // button or a parent nothing happens.
    if (Engine::Button* removeAds = _removeAdsButton.Get())
        if (Engine::GameObject* row = removeAds->GetGameObject().Parent()) row->SetActive(false);
}

} // namespace Vesk::Quillo
