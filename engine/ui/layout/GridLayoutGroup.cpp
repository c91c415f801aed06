/*
 * Works out a grid's columns and rows, reports the size it asks for and puts the children into its
 * cells. Measure and Arrange both take the grid from ShapeFor, so the size asked for and the
 * placement follow the same rule. With a flexible constraint that grid depends on the group's
 * current size along the start axis, so that size must be settled before the other axis is
 * measured.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
int CeilDiv(int a, int b) {
    // Rounds up for positive counts: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. b must not
    // be 0, which SetConstraint and Fitting ensure by keeping counts at 1 or more.
    return (a + b - 1) / b;
}

// How many cells of `cell` with `spacing` between them fit in `room`; at least one.
int Fitting(float room, float cell, float spacing) {
    if (cell + spacing <= 0) return 1;
    // A hair of tolerance so that a group sized for exactly n cells holds n.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int childCount, Vector2 innerSize) const {
    Shape shape;
    int n = std::max(childCount, 1);
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        shape.Columns = _constraintCount;
        shape.Rows = CeilDiv(n, shape.Columns);
        break;
    case Constraint::FixedRowCount:
        shape.Rows = _constraintCount;
        shape.Columns = CeilDiv(n, shape.Rows);
        break;
    case Constraint::Flexible:
        if (_startAxis == Axis::Horizontal) {
            // Capped at the child count, so two children in room for five make a block two columns
            // wide, which alignment can then place.
            shape.Columns = std::min(n, Fitting(innerSize.x, _cellSize.x, _spacing.x));
            shape.Rows = CeilDiv(n, shape.Columns);
        } else {
            shape.Rows = std::min(n, Fitting(innerSize.y, _cellSize.y, _spacing.y));
            shape.Columns = CeilDiv(n, shape.Rows);
        }
        break;
    }
    return shape;
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) const {
    int count = static_cast<int>(Children().size());
    Vector2 size = OwnRect().Size();
    Vector2 inner{size.x - _padding.Horizontal(), size.y - _padding.Vertical()};
    bool horizontal = axis == Axis::Horizontal;
    float cell = horizontal ? _cellSize.x : _cellSize.y;
    float gap = horizontal ? _spacing.x : _spacing.y;
    float padding = horizontal ? _padding.Horizontal() : _padding.Vertical();
    int lines;
    if (_constraint == Constraint::Flexible && (_startAxis == Axis::Horizontal) == horizontal) {
        // The axis the cells flow along: it fits whatever it is given; ask for a square block.
        lines = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(std::max(count, 1))))));
        float preferred = padding + lines * cell + (lines - 1) * gap;
        return {padding + cell, preferred, 0};
    }
    Shape shape = ShapeFor(count, inner);
    lines = horizontal ? shape.Columns : shape.Rows;
    // ShapeFor reports at least one line, so an empty group is reset to ask for its padding alone.
    if (count == 0) lines = 0;
    float total = padding + lines * cell + std::max(0, lines - 1) * gap;
    return {total, total, 0};
}

void GridLayoutGroup::Arrange() {
    auto children = Children();
    if (children.empty()) return;
    Vector2 size = OwnRect().Size();
    Vector2 inner{size.x - _padding.Horizontal(), size.y - _padding.Vertical()};
    int count = static_cast<int>(children.size());
    Shape shape = ShapeFor(count, inner);

    // The block actually filled: a short first line does not stretch it.
    int usedColumns = _startAxis == Axis::Horizontal ? std::min(shape.Columns, count) : shape.Columns;
    int usedRows = _startAxis == Axis::Vertical ? std::min(shape.Rows, count) : shape.Rows;
    float blockWidth = usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x;
    float blockHeight = usedRows * _cellSize.y + (usedRows - 1) * _spacing.y;
    // Alignment takes a fraction of the spare room: at 0.5, a block of 210 in 300 starts 45 past
    // the padding.
    float left = _padding.Left + (inner.x - blockWidth) * AlignmentOnAxis(Axis::Horizontal);
    float top = _padding.Top + (inner.y - blockHeight) * AlignmentOnAxis(Axis::Vertical);

    bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With three columns filled by rows, child 4 lands in column 1, row 1; with two rows
        // filled by columns, it lands in column 2, row 0.
        int column = _startAxis == Axis::Horizontal ? i % shape.Columns : i / shape.Rows;
        int row = _startAxis == Axis::Horizontal ? i / shape.Columns : i % shape.Rows;
        // Mirrored within the used block, not the full shape, so a short single line still starts
        // at the block's own edge.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        LayoutUtility::SetChildAlongAxis(*children[i], Axis::Horizontal,
                                         left + column * (_cellSize.x + _spacing.x), _cellSize.x);
        LayoutUtility::SetChildAlongAxis(*children[i], Axis::Vertical, top + row * (_cellSize.y + _spacing.y),
                                         _cellSize.y);
    }
}

} // namespace Engine
