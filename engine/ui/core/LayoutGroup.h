#pragma once
// Base of the components that place their object's children: the inner padding, where the
// children gather when they leave room over, and the two steps the UI's layout pass runs on
// every group each frame, parents before children: measure (what the group asks of its own
// parent) and arrange (placing the children inside the group's rectangle).
#include "engine/core/Component.h"
#include "engine/ui/core/Alignment.h"
#include "engine/ui/core/LayoutUtility.h"

namespace Engine {

struct RectOffset {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    constexpr float Horizontal() const { return Left + Right; }
    constexpr float Vertical() const { return Top + Bottom; }
};

class LayoutGroup : public Component {
public:
    using Axis = RectTransform::Axis;

    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset value) { _padding = value; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) { _childAlignment = value; }

    virtual LayoutSizes Measure(Axis axis) const = 0;
    virtual void Arrange() = 0;

protected:
    RectTransform& OwnRect() const;
    std::vector<RectTransform*> Children() const { return LayoutUtility::LayoutChildren(OwnRect()); }
    // How far along the free space the children sit: 0 at the left or top, 1 at the right or bottom.
    float AlignmentOnAxis(Axis axis) const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

} // namespace Engine
