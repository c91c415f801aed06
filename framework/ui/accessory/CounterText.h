#pragma once
// A number on screen that counts toward each new value instead of jumping: SetValue starts a
// blend from what is shown now to the value over PointAnimDurationSec (0.8 s of game time), the
// text reading Prefix followed by the shown integer, and Completed is raised once when the shown
// number arrives. A SetValue during a blend starts again from the number shown at that moment.
// Freeze holds the counter where it is.
//
// The Text it writes is the one on its own object, added when the object has none.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <cstdint>
#include <string>

namespace Engine {
class Text;
}

namespace Vesk::UI::Accessory {

class CounterText : public UIBaseBehaviour {
public:
    Engine::Event<> Completed;

    int32_t Value() const { return _currentValue; }
    // The number the text shows now.
    int32_t DisplayedValue() const { return _displayedValue; }
    void SetValue(int32_t value);
    // Shows Prefix and 0 at once, with nothing left to count.
    void Reset();

    bool Freeze() const { return _freeze; }
    void SetFreeze(bool freeze) { _freeze = freeze; }

    // Scene settings.
    const std::string& Prefix() const { return _prefix; }
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
    float PointAnimDurationSec() const { return _pointAnimDurationSec; }
    void SetPointAnimDurationSec(float seconds) { _pointAnimDurationSec = seconds; }

protected:
    void OnCreated() override;
    void OnFrame() override;

    bool isCompleted = false;

private:
    void Show(int32_t value);

    std::string _prefix;
    float _pointAnimDurationSec = 0.8f;
    Engine::Ref<Engine::Text> _textField;
    float _pointAnimTimer = 0;
    int32_t _currentValue = 0;
    int32_t _savedDisplayedValue = 0;
    int32_t _displayedValue = 0;
    bool _freeze = false;
};

} // namespace Vesk::UI::Accessory
