#pragma once
// Children in cells of one size, filled row by row (StartAxis Horizontal) or column by column
// from StartCorner. The number of columns (or rows) is fixed by Constraint, or with Flexible as
// many as fit the group's width (or height). The block of cells is placed by ChildAlignment.
#include "engine/ui/core/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 value) { _cellSize = value; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 value) { _spacing = value; }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner value) { _startCorner = value; }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis value) { _startAxis = value; }
    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraint(Constraint constraint, int count = 2) {
        _constraint = constraint;
        _constraintCount = count < 1 ? 1 : count;
    }

    // Columns and rows the children take up in a group of the given inner size.
    struct Shape {
        int Columns = 1;
        int Rows = 1;
    };
    Shape ShapeFor(int childCount, Vector2 innerSize) const;

    LayoutSizes Measure(Axis axis) const override;
    void Arrange() override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine
