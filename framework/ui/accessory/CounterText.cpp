#include "framework/ui/accessory/CounterText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace Vesk::UI::Accessory {

void CounterText::OnCreated() {
    UIBaseBehaviour::OnCreated();
    Engine::Text* text = GetComponent<Engine::Text>();
    if (!text) text = GetGameObject().AddComponent<Engine::Text>();
    _textField = text;
}

void CounterText::SetValue(int32_t value) {
    isCompleted = false;
    _pointAnimTimer = 0;
    _currentValue = value;
    _savedDisplayedValue = _displayedValue;
}

void CounterText::Reset() {
    if (Engine::Text* text = _textField.Get()) text->SetText(_prefix + "0");
    _currentValue = 0;
    _savedDisplayedValue = 0;
    _displayedValue = 0;
}

void CounterText::Show(int32_t value) {
    _displayedValue = value;
    if (Engine::Text* text = _textField.Get()) text->SetText(_prefix + std::to_string(value));
}

void CounterText::OnFrame() {
    UIBaseBehaviour::OnFrame();
    if (_freeze || _displayedValue == _currentValue) return;
    _pointAnimTimer += Engine::Time::DeltaTime();
    // A zero duration means no blend at all: the value shows at once.
    float t = _pointAnimDurationSec > 0 ? std::clamp(_pointAnimTimer / _pointAnimDurationSec, 0.f, 1.f) : 1.f;
    // The blend runs in double so that every 32-bit value is met exactly at the end; in float,
    // values beyond 2^24 would never arrive and Completed would never come.
    double from = _savedDisplayedValue;
    double blend = from + (static_cast<double>(_currentValue) - from) * static_cast<double>(t);
    Show(static_cast<int32_t>(std::nearbyint(blend))); // halves to the even neighbour
    if (!isCompleted && _displayedValue == _currentValue) {
        isCompleted = true;
        Completed.Raise();
    }
}

} // namespace Vesk::UI::Accessory
