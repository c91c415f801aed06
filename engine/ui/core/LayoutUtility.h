#pragma once
// What an object asks of a layout along one axis, and how layout controllers place children.
// The asked sizes come, in this order of strength, from a LayoutElement, then a layout group on
// the object, then its graphic (a text's or an image's natural size); plain rectangles ask for
// nothing (zero, not flexible).
#include "engine/ui/core/RectTransform.h"

#include <vector>

namespace Engine {

struct LayoutSizes {
    float Min = 0;
    float Preferred = 0;
    float Flexible = 0;
};

class LayoutUtility {
public:
    using Axis = RectTransform::Axis;

    static LayoutSizes Measure(const RectTransform& rect, Axis axis);
    // The active children that take part in their parent's layout, in sibling order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& parent);

    // Puts a child's edge at `inset` from the parent's left (horizontal) or top (vertical) edge,
    // at the given size; without a size the child keeps its own. The child is anchored to the
    // parent's upper-left corner. No refresh: the caller refreshes once when done.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float inset, float size);
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float inset);
    static void SetSize(RectTransform& rect, Axis axis, float size);
};

} // namespace Engine
