#pragma once
// Children in one row (horizontal) or one column (vertical, from the top), Spacing apart.
// With ControlChildSize the group sets the children's sizes from what they ask for: at least
// their minimum, their preferred size when there is room, and the room left over shared by how
// flexible they are (ChildForceExpand makes every child at least 1 flexible). Without it the
// children keep their sizes and are only moved.
#include "engine/ui/core/LayoutGroup.h"

namespace Engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float value) { _spacing = value; }
    bool ControlChildWidth() const { return _controlWidth; }
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpand(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
    }

    LayoutSizes Measure(Axis axis) const override;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    Axis MainAxis() const { return _vertical ? Axis::Vertical : Axis::Horizontal; }
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? _controlWidth : _controlHeight; }
    bool Expands(Axis axis) const { return axis == Axis::Horizontal ? _expandWidth : _expandHeight; }
    LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;
    void ArrangeMain(const std::vector<RectTransform*>& children);
    void ArrangeCross(const std::vector<RectTransform*>& children);

    bool _vertical;
    float _spacing = 0;
    bool _controlWidth = false, _controlHeight = false;
    bool _expandWidth = true, _expandHeight = true;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace Engine
