#pragma once
// A glow a tile's template may carry: it pulses from its creation until stopped.
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Tween.h"
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class TutorialTileGlow : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.TutorialTileGlow")

    static constexpr float PulseSeconds = 0.6f;

    // Starts the pulse again; the duration is not used (the pulse keeps its own pace).
    void Play(float duration = PulseSeconds);
    void Stop();
    bool IsPulsing() const { return _tweener.IsActive(); }

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    Engine::Tween _tweener;
    Engine::Color _color = Engine::Color::White();
};

} // namespace Vesk::Quillo
