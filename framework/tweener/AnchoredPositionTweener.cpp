#include "framework/tweener/AnchoredPositionTweener.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesk::Tweener {

void AnchoredPositionTweener::Execute(Engine::Vector2 position) {
    KillTween();
    Engine::RectTransform* rect = RectTransform();
    if (!rect) {
        Engine::Log::Warning(
            Engine::Format("AnchoredPositionTweener on \"{0}\": the object has no rectangle to move.",
                           GetGameObject().Name()));
        return;
    }
    Begin(Engine::Tween::AnchoredPosition(rect, position, Duration()));
}

} // namespace Vesk::Tweener
