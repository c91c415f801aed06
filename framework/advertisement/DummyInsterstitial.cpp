#include "framework/advertisement/DummyInsterstitial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/advertisement/DummyAdTimeText.h"

namespace Vesk::Advertisement {

DummyInsterstitial::DummyInsterstitial(Engine::Text* timeText, Engine::Button* closeButton, float interval)
    : _timeText(timeText), _closeButton(closeButton), _interval(interval) {}

void DummyInsterstitial::OnCreated() {
    UIBaseBehaviour::OnCreated();
    _time = _interval;
    if (Engine::Button* button = _closeButton.Get()) {
        button->Click.Add([this] { CloseButton_Click(); });
        button->GetGameObject().SetActive(false);
    }
    // Shown from the first drawn frame, before the countdown's first step.
    WriteTime();
}

void DummyInsterstitial::OnFrame() {
    UIBaseBehaviour::OnFrame();
    if (_isCompleted) return;
    if (_time >= 0) {
        _time -= Engine::Time::DeltaTime();
    } else {
        _isCompleted = true;
        _time = 0;
        if (Engine::Button* button = _closeButton.Get()) button->GetGameObject().SetActive(true);
    }
    WriteTime();
}

void DummyInsterstitial::WriteTime() {
    if (Engine::Text* text = _timeText.Get()) text->SetText(DummyAdTimeText::Format(_time));
}

void DummyInsterstitial::CloseButton_Click() {
    Closed.Raise(InterstitialResult::Closed);
    Destruct();
}

} // namespace Vesk::Advertisement
