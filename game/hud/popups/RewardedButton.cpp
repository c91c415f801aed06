/*
 * Ties a button on the same object to the rewarded-video state. OnCreated finds the button,
 * forwards its clicks to Click and locks it; OnFrame then polls readiness, unlocking when a video
 * is ready and otherwise running the countdown kept in _value. Nothing after OnCreated locks it
 * again.
 */
#include "game/hud/popups/RewardedButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/advertisement/AdvertisementManager.h"
#include "game/data/progress/GameConfiguration.h"

#include <string>

namespace Vesk::Quillo {

void RewardedButton::OnCreated() {
    UI::UIBaseBehaviour::OnCreated();
    _interval = _value = GameConfiguration::Instance().RewardedButtonInterval();
    _button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    // The handler captures this, so OnTeardown has to remove it by its token before the object
    // goes.
    if (Engine::Button* button = _button.Get()) _clickToken = button->Click.Add([this] { Click.Raise(); });
    Lock();
    ShowSeconds(_interval);
}

void RewardedButton::OnTeardown() {
    if (Engine::Button* button = _button.Get()) button->Click.Remove(_clickToken);
    UI::UIBaseBehaviour::OnTeardown();
}

bool RewardedButton::IsVideoReady() const {
    // A probe that has been set replaces the ad layer entirely; with neither, the answer is not
    // ready.
    if (_ready) return _ready();
    auto* ads = Advertisement::AdvertisementManager::Instance();
    return ads && ads->IsRewardedVideoReady();
}

void RewardedButton::OnFrame() {
    UI::UIBaseBehaviour::OnFrame();
    if (IsVideoReady()) {
        if (_locked) Unlock();
        return;
    }
    _value -= static_cast<float>(Engine::Time::DeltaTime());
    // The overshoot is dropped: at 0.01 left, a 0.02 frame gives -0.01 and the count restarts at
    // the full interval.
    if (_value < 0) {
        _value = _interval;
        ShowSeconds(_interval);
        return;
    }
    ShowSeconds(_value);
}

void RewardedButton::Lock() {
    _locked = true;
    if (Engine::Button* button = _button.Get()) button->SetInteractable(false);
    if (Engine::Image* image = _image.Get()) image->GetGameObject().SetActive(true);
    _value = _interval;
}

void RewardedButton::Unlock() {
    _locked = false;
    if (Engine::Button* button = _button.Get()) button->SetInteractable(true);
    if (Engine::Image* image = _image.Get()) image->GetGameObject().SetActive(false);
}

void RewardedButton::ShowSeconds(float seconds) {
    // The cast cuts the fraction, so 4.9 shows as 4 and the last second as 0.
    if (Engine::Text* text = _text.Get()) text->SetText(std::to_string(static_cast<int>(seconds)));
}

} // namespace Vesk::Quillo
