#pragma once
// A closable popup that celebrates something the player has just received: a star burst behind
// it turns clockwise at 5 degrees a second of game time since the start (so every such popup shows
// the same angle at the same moment) and pulses between 0.7 and full size, 1.5 s each way; the
// Earn sound plays on its first frame. What Initialize's parameters mean is each subclass's own.
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/hud/popups/ClosedPopupView.h"

#include <any>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vesk::Quillo {

class EarnItemPopupView : public ClosedPopupView {
public:
    static constexpr float BurstStartScale = 0.7f;
    static constexpr float BurstPulseSeconds = 1.5f;
    static constexpr float BurstDegreesPerSecond = -5.f;

    virtual void Initialize(std::vector<std::any> parameters) = 0;

    Engine::GameObject* StarBurst() const { return _starBurst.Get(); }
    bool IsPulsing() const { return _tweener.IsActive(); }

protected:
    EarnItemPopupView(Engine::Button* closeButton, Engine::GameObject* starBurst)
        : ClosedPopupView(closeButton), _starBurst(Engine::Ref<Engine::GameObject>(starBurst)) {}

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTeardown() override;

private:
    Engine::Ref<Engine::GameObject> _starBurst;
    Engine::Tween _tweener;
};

} // namespace Vesk::Quillo
