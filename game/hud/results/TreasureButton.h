#pragma once
// The treasure chest on the success popup. Its image fills with the keys held (key count out of
// the configured keys for a chest); once they are all there it shakes, and a press opens it: the
// shaking stops, the keys go back to 0 and Click is raised for the screen to pay the treasure.
//
// It stays inert until the popup has finished filling its reward bar (Arm): the key won in the
// level arrives during the fill, and a chest opened before that would leave the arriving key on
// the button while the player's record has already spent it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <cstdint>

namespace Vesk::Quillo {

class TreasureButton : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.TreasureButton")
    // One shake cycle: three quick turns, a rest, and one more.
    static constexpr float ShakeSeconds = 0.1f;
    static constexpr float ShakeDegrees = 15.f;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90.f;
    static constexpr float ShakeRestSeconds = 1.f;

    Engine::Event<> Click;

    TreasureButton() = default;

    int32_t KeyCount() const { return _keyCount; }
    // Redraws only when the count changes.
    void SetKeyCount(int32_t keyCount);
    // One more key, redrawn even when the count looks unchanged.
    void AddKey();

    // Whether a press may open the chest; false until the reward bar has completed.
    bool Armed() const { return _armed; }
    void Arm() { _armed = true; }

    bool IsShaking() const { return _sequence.IsActive(); }
    Engine::Button* Button() const { return _button.Get(); }

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    void Redraw();
    void StartShake();
    void StopShake();
    void Button_Click();

    Engine::Ref<Engine::Button> _button;
    Engine::EventToken _clickToken = 0;
    int32_t _keyCount = -1; // so that the first assignment always redraws
    Engine::Sequence _sequence;
    float _restAngle = 0;
    bool _armed = false;
};

} // namespace Vesk::Quillo
