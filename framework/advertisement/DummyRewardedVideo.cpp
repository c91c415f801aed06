#include "framework/advertisement/DummyRewardedVideo.h"

#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/advertisement/DummyAdTimeText.h"

namespace Vesk::Advertisement {

DummyRewardedVideo::DummyRewardedVideo(Engine::Text* timeText, Engine::Button* closeButton, float interval)
    : _timeText(timeText), _closeButton(closeButton), _interval(interval) {}

void DummyRewardedVideo::OnCreated() {
    UIBaseBehaviour::OnCreated();
    _time = _interval;
    if (Engine::Button* button = _closeButton.Get()) button->Click.Add([this] { CloseButton_Click(); });
    WriteTime();
}

void DummyRewardedVideo::OnFrame() {
    UIBaseBehaviour::OnFrame();
    if (_isCompleted) return;
    if (_time >= 0) {
        _time -= Engine::Time::DeltaTime();
    } else {
        _isCompleted = true;
        _time = 0;
    }
    WriteTime();
}

void DummyRewardedVideo::WriteTime() {
    if (Engine::Text* text = _timeText.Get()) text->SetText(DummyAdTimeText::Format(_time));
}

void DummyRewardedVideo::CloseButton_Click() {
    // The countdown's last step takes the time a hair below zero a frame before it settles at 0;
    // a close in that frame has watched the whole video and is paid.
    Closed.Raise(_time <= 0 ? RewardedResult::Rewarded : RewardedResult::Closed);
    Destruct();
}

} // namespace Vesk::Advertisement
