#pragma once
// Moves the anchored position of its object's UI rectangle to a target with the authored timing
// (0.3 s, InOutBack, one pass by default). Each Execute ends any tween it still holds, paused or
// not, without completing it, and starts from the current position. On an object without a
// rectangle Execute moves nothing.
#include "framework/tweener/IAnchoredPositionTweener.h"
#include "framework/tweener/TweenerBehaviour.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

namespace Vesk::Tweener {

class AnchoredPositionTweener : public TweenerBehaviour<UI::UIBaseBehaviour>,
                                public IAnchoredPositionTweener {
public:
    static constexpr float DefaultDuration = 0.3f;
    static constexpr Engine::Ease DefaultEase = Engine::Ease::InOutBack;

    AnchoredPositionTweener() : TweenerBehaviour(DefaultDuration, DefaultEase) {}

    void Execute(Engine::Vector2 position) override;
    void Pause(bool paused) override { PauseTween(paused); }
};

} // namespace Vesk::Tweener
