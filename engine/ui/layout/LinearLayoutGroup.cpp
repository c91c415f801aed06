/*
 * Lays children out along a main axis and aligns them on the other one. ChildSizes gives the
 * minimum, preferred and flexible size per child for both Measure and the arranging steps, so what
 * the group asks for matches how it shares out its room. Measure adds these up along the main axis
 * and takes the largest across it. Arrange then runs ArrangeMain, which divides the length into
 * cells, and ArrangeCross, which handles each child by itself.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

namespace Engine {

namespace {
LayoutGroup::Axis Other(LayoutGroup::Axis axis) {
    return axis == LayoutGroup::Axis::Horizontal ? LayoutGroup::Axis::Vertical
                                                 : LayoutGroup::Axis::Horizontal;
}
} // namespace

// A child whose size the group does not control asks for exactly the size it has.
LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    LayoutSizes sizes;
    if (Controls(axis)) {
        sizes = LayoutUtility::Measure(child, axis);
    } else {
        float size = AxisValue(child.Size(), axis);
        // Flexibility is still asked for, so such a child can get a cell larger than itself and be
        // aligned within it.
        sizes = {size, size, LayoutUtility::Measure(child, axis).Flexible};
    }
    // Raises only values below 1: a child with flexibility 3 keeps its larger share.
    if (Expands(axis)) sizes.Flexible = std::max(sizes.Flexible, 1.f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) const {
    auto children = Children();
    float padding = axis == Axis::Horizontal ? _padding.Horizontal() : _padding.Vertical();
    LayoutSizes total;
    if (axis == MainAxis()) {
        for (RectTransform* child : children) {
            LayoutSizes c = ChildSizes(*child, axis);
            total.Min += c.Min;
            total.Preferred += c.Preferred;
            total.Flexible += c.Flexible;
        }
        // The empty case is split off because size() is unsigned and 0 - 1 would wrap to a huge
        // count.
        float gaps = children.empty() ? 0 : _spacing * static_cast<float>(children.size() - 1);
        total.Min += gaps;
        total.Preferred += gaps;
    } else {
        for (RectTransform* child : children) {
            LayoutSizes c = ChildSizes(*child, axis);
            total.Min = std::max(total.Min, c.Min);
            total.Preferred = std::max(total.Preferred, c.Preferred);
            total.Flexible = std::max(total.Flexible, c.Flexible);
        }
    }
    total.Min += padding;
    total.Preferred += padding;
    return total;
}

void LinearLayoutGroup::ArrangeMain(const std::vector<RectTransform*>& children) {
    Axis axis = MainAxis();
    bool horizontal = axis == Axis::Horizontal;
    float available =
        AxisValue(OwnRect().Size(), axis) - (horizontal ? _padding.Horizontal() : _padding.Vertical());
    // Needs at least one child for the same unsigned subtraction; Arrange returns early when there
    // is none.
    float inner = available - _spacing * static_cast<float>(children.size() - 1);

    std::vector<LayoutSizes> sizes;
    LayoutSizes sum;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSizes(*child, axis));
        sum.Min += sizes.back().Min;
        sum.Preferred += sizes.back().Preferred;
        sum.Flexible += sizes.back().Flexible;
    }

    // Each child gets a cell along the axis: squeezed from preferred towards minimum when room is
    // short, grown by its share of the surplus when it is flexible.
    std::vector<float> cells(children.size());
    float squeeze = 1;
    // Minimums of 20 and 20 with preferred sizes of 60 and 100 in a room of 100 give (100 - 40) /
    // (160 - 40) = 0.5, so cells of 40 and 60. When the sums are equal nothing can shrink, and the
    // test avoids dividing by zero. Below the minimum the cells stop shrinking and run past the
    // end.
    if (inner < sum.Preferred)
        squeeze =
            sum.Preferred > sum.Min ? std::clamp((inner - sum.Min) / (sum.Preferred - sum.Min), 0.f, 1.f) : 0;
    float surplus = std::max(0.f, inner - sum.Preferred);
    float used = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        cells[i] = sizes[i].Min + (sizes[i].Preferred - sizes[i].Min) * squeeze;
        // A surplus of 40 between flexibilities 1 and 3 adds 10 and 30.
        if (sum.Flexible > 0) cells[i] += surplus * sizes[i].Flexible / sum.Flexible;
        used += cells[i];
    }

    float start = horizontal ? _padding.Left : _padding.Top;
    float leftover = inner - used;
    // Room is left over when no child is flexible. A negative value is ignored, so children that
    // do not fit begin at the padding whatever the alignment.
    if (leftover > 0) start += leftover * AlignmentOnAxis(axis);

    float position = start;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        if (Controls(axis)) {
            LayoutUtility::SetChildAlongAxis(child, axis, position, cells[i]);
        } else {
            float own = AxisValue(child.Size(), axis);
            // The child keeps its size and moves within its cell: 60 wide in a cell of 100 at
            // alignment 0.5 sits 20 in.
            LayoutUtility::SetChildAlongAxis(child, axis,
                                             position + (cells[i] - own) * AlignmentOnAxis(axis));
        }
        position += cells[i] + _spacing;
    }
}

void LinearLayoutGroup::ArrangeCross(const std::vector<RectTransform*>& children) {
    Axis axis = Other(MainAxis());
    bool horizontal = axis == Axis::Horizontal;
    float inner =
        AxisValue(OwnRect().Size(), axis) - (horizontal ? _padding.Horizontal() : _padding.Vertical());
    float start = horizontal ? _padding.Left : _padding.Top;
    for (RectTransform* child : children) {
        float size;
        if (Controls(axis)) {
            LayoutSizes s = ChildSizes(*child, axis);
            // A flexible child fills the whole inner size, others stop at their preferred one. The
            // minimum is applied last and so wins even when it exceeds the room.
            size = s.Flexible > 0 ? inner : std::min(s.Preferred, inner);
            size = std::max(size, s.Min);
        } else {
            size = AxisValue(child->Size(), axis);
        }
        // An oversized child makes this negative: 140 in a room of 100 at alignment 0.5 starts 20
        // early and sticks out equally at both ends.
        float inset = start + (inner - size) * AlignmentOnAxis(axis);
        if (Controls(axis))
            LayoutUtility::SetChildAlongAxis(*child, axis, inset, size);
        else
            LayoutUtility::SetChildAlongAxis(*child, axis, inset);
    }
}

void LinearLayoutGroup::Arrange() {
    auto children = Children();
    if (children.empty()) return;
    ArrangeMain(children);
    ArrangeCross(children);
}

} // namespace Engine
