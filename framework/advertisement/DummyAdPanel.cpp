/*
 * Runs a fake ad's countdown: creation fills and writes the time, frames subtract their duration,
 * and the frame after it falls below 0 settles it and calls the completion hook once.
 */
#include "framework/advertisement/DummyAdPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/advertisement/DummyAdTimeText.h"

namespace Vesk::Advertisement {

DummyAdPanel::DummyAdPanel(Engine::Text* timeText, Engine::Button* closeButton, float interval)
    : _timeText(timeText), _closeButton(closeButton), _interval(interval) {}

void DummyAdPanel::OnCreated() {
    UIBaseBehaviour::OnCreated();
    _time = _interval;
    if (Engine::Button* button = _closeButton.Get()) button->Click.Add([this] { CloseButton_Click(); });
    // Shown from the first drawn frame, before the countdown's first step.
    WriteTime();
}

void DummyAdPanel::OnFrame() {
    UIBaseBehaviour::OnFrame();
    if (_isCompleted) return;
    // With 0.01 s left, a 0.02 s frame leaves -0.01, which is still written; only the next frame
    // resets the time to 0 and completes.
    if (_time >= 0) {
        _time -= Engine::Time::DeltaTime();
    } else {
        _isCompleted = true;
        _time = 0;
        OnCountdownCompleted();
    }
    WriteTime();
}

Engine::Button* DummyAdPanel::CloseButton() const {
    return _closeButton.Get();
}

void DummyAdPanel::WriteTime() {
    if (Engine::Text* text = _timeText.Get()) text->SetText(DummyAdTimeText::Format(_time));
}

} // namespace Vesk::Advertisement
