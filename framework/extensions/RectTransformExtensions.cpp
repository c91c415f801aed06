/*
 * Chooses between animating and jumping to a position by looking up a tweener component on each
 * call, so adding or removing one takes effect at the next move.
 */
#include "framework/extensions/RectTransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/tweener/IAnchoredPositionTweener.h"

namespace Vesk::Extensions {

void RectTransformExtensions::SetAnchoredPosition(Engine::RectTransform& rectTransform,
                                                  Engine::Vector2 position) {
    if (auto* tweener = rectTransform.GetComponent<Tweener::IAnchoredPositionTweener>())
        tweener->Execute(position);
    else
        rectTransform.SetAnchoredPosition(position);
}

} // namespace Vesk::Extensions
