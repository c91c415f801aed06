/*
 * Supplies layout groups with their own rectangle, added if absent, and with the alignment
 * fraction along one axis.
 */
#include "engine/ui/core/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {

RectTransform& LayoutGroup::OwnRect() const {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) rect = GetGameObject().AddComponent<RectTransform>();
    return *rect;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    Vector2 fractions = AnchorFractions(_childAlignment);
    return axis == Axis::Horizontal ? fractions.x : fractions.y;
}

} // namespace Engine
