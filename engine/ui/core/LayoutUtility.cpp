/*
 * Measures what an object asks of a layout and writes sizes and positions straight into
 * RectTransform fields. Layout groups get their children here, and size fitters call Measure() and
 * then SetSize(). The writing methods leave the Transform alone, so their values reach it at the
 * next refresh.
 */
#include "engine/ui/core/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/LayoutElement.h"
#include "engine/ui/core/LayoutGroup.h"

#include <algorithm>

namespace Engine {

LayoutSizes LayoutUtility::Measure(const RectTransform& rect, Axis axis) {
    GameObject& object = rect.GetGameObject();
    LayoutSizes sizes;
    auto* group = object.GetComponent<LayoutGroup>();
    // A disabled group falls through to the graphic; an enabled one hides the graphic's size even
    // when it measures zero.
    if (group && group->Enabled()) {
        sizes = group->Measure(axis);
    } else if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
        sizes = graphic->NaturalSize(axis);
    }
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        bool horizontal = axis == Axis::Horizontal;
        float min = horizontal ? element->MinWidth() : element->MinHeight();
        float preferred = horizontal ? element->PreferredWidth() : element->PreferredHeight();
        float flexible = horizontal ? element->FlexibleWidth() : element->FlexibleHeight();
        // Each value is overridden on its own: a preferred width of 200 leaves the measured
        // minimum alone.
        if (min >= 0) sizes.Min = min;
        if (preferred >= 0) sizes.Preferred = preferred;
        if (flexible >= 0) sizes.Flexible = flexible;
    }
    // Comes after the overrides, so a minimum of 50 with a preferred size of 30 gives 50 for both.
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& parent) {
    std::vector<RectTransform*> out;
    GameObject& object = parent.GetGameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.Child(i);
        if (child->IsDestroyed() || child->IsDestroyPending() || !child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        auto* element = child->GetComponent<LayoutElement>();
        if (element && element->Enabled() && element->IgnoreLayout()) continue;
        out.push_back(rect);
    }
    return out;
}

void LayoutUtility::SetChildAlongAxis(RectTransform& child, Axis axis, float inset, float size) {
    // Folds an outside move into _anchoredPosition first; otherwise clearing _hasWritten below
    // would lose it on the other axis.
    child.TakeOverExternalMove();
    AxisRef(child._anchorMin, axis) = axis == Axis::Horizontal ? 0.f : 1.f;
    AxisRef(child._anchorMax, axis) = AxisRef(child._anchorMin, axis);
    AxisRef(child._sizeDelta, axis) = size;
    // With size 100, inset 10 and pivot 0.5, a horizontal position is 10 + 50 = 60 and a vertical
    // one -10 - 50 = -60.
    float pivot = AxisRef(child._pivot, axis);
    // Horizontal insets run right from the left edge, vertical ones down from the top edge.
    AxisRef(child._anchoredPosition, axis) =
        axis == Axis::Horizontal ? inset + size * pivot : -inset - size * (1 - pivot);
    child._hasWritten = false;
}

void LayoutUtility::SetChildAlongAxis(RectTransform& child, Axis axis, float inset) {
    SetChildAlongAxis(child, axis, inset, AxisValue(child.Size(), axis));
}

void LayoutUtility::SetSize(RectTransform& rect, Axis axis, float size) {
    rect.TakeOverExternalMove();
    Engine::Rect parent = rect.ParentLocalRect();
    float parentSize = axis == Axis::Horizontal ? parent.width : parent.height;
    // Size() adds the anchors' share of the parent, so it is taken off here: 300 in a fully
    // stretched parent of 400 stores -100.
    AxisRef(rect._sizeDelta, axis) =
        size - parentSize * (AxisRef(rect._anchorMax, axis) - AxisRef(rect._anchorMin, axis));
    rect._hasWritten = false;
}

} // namespace Engine
