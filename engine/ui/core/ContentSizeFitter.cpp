/*
 * Sets the object's width and then its height to the minimum or preferred size that its content
 * asks for.
 */
#include "engine/ui/core/ContentSizeFitter.h"

#include "engine/ui/core/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::Fit() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    auto fit = [&](RectTransform::Axis axis, FitMode mode) {
        if (mode == FitMode::Unconstrained) return;
        LayoutSizes sizes = LayoutUtility::Measure(*rect, axis);
        LayoutUtility::SetSize(*rect, axis, mode == FitMode::MinSize ? sizes.Min : sizes.Preferred);
    };
    // Width goes first, so a height that depends on it is measured against the new one.
    fit(RectTransform::Axis::Horizontal, _horizontal);
    fit(RectTransform::Axis::Vertical, _vertical);
}

} // namespace Engine
