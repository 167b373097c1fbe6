/*
 * Places children in cells of one size, filling rows or columns from a chosen corner.
 * CalculateLayoutInput turns the number of children and the constraint into the sizes the grid
 * asks for on one axis, and SetLayout then gives each child its cell. Setters store their value
 * and mark the layout dirty, so nothing moves until the next layout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

KELVO_REGISTER(GridLayoutGroup);

void Describe(EnumType<GridCorner>& type) {
    KELVO_ENUM_VALUES(type, GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);
}

void Describe(EnumType<GridAxis>& type) {
    type.Value("Horizontal", GridAxis::Horizontal).Value("Vertical", GridAxis::Vertical);
}

void Describe(EnumType<GridConstraint>& type) {
    KELVO_ENUM_VALUES(type, GridConstraint, Flexible, FixedColumnCount, FixedRowCount);
}

namespace {
// Rounds up: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines. A divisor of zero or less gives
// back the first number instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    m_CellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    m_Spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(GridCorner corner) {
    m_StartCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(GridAxis axis) {
    m_StartAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    m_Constraint = constraint;
    m_ConstraintCount = std::max(1, count);
    SetDirty();
}

int GridLayoutGroup::ColumnsThatFit() const {
    const float step = m_CellSize.x + m_Spacing.x;
    // A step of zero or less cannot be divided by, so all children count as fitting.
    if (step <= 0) return std::max(1, static_cast<int>(children().size()));
    // The last cell has no spacing after it, so one spacing is added before dividing: a width of
    // 320 without padding, cells of 100 and a spacing of 10 give 330 / 110 = 3 columns. The 0.001
    // keeps a small rounding error from losing a column that just fits.
    return std::max(1, static_cast<int>(std::floor((rect().size().x - PaddingAlong(0) + m_Spacing.x + 0.001f) / step)));
}

int GridLayoutGroup::RowsThatFit() const {
    const float step = m_CellSize.y + m_Spacing.y;
    if (step <= 0) return std::max(1, static_cast<int>(children().size()));
    return std::max(1, static_cast<int>(std::floor((rect().size().y - PaddingAlong(1) + m_Spacing.y + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const int count = static_cast<int>(children().size());
    const int fixed = std::max(1, m_ConstraintCount);
    int least = 1, preferred = 1;
    // A flexible grid asks for at least one column but prefers a nearly square shape: 10 children
    // have a root of about 3.16 and so prefer 4 columns.
    if (axis == 0) {
        if (m_Constraint == GridConstraint::FixedColumnCount)
            least = preferred = fixed;
        else if (m_Constraint == GridConstraint::FixedRowCount)
            least = preferred = CeilDiv(count, fixed);
        else
            preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        // Flexible rows are counted from the width the rectangle has now, so the horizontal layout
        // has to be done before this axis is calculated.
        if (m_Constraint == GridConstraint::FixedColumnCount)
            least = CeilDiv(count, fixed);
        else if (m_Constraint == GridConstraint::FixedRowCount)
            least = fixed;
        else
            least = CeilDiv(count, ColumnsThatFit());
        preferred = least;
    }
    // Each step includes a spacing, so the one after the last cell is taken off: 3 cells of 100
    // with a spacing of 10 ask for 330 - 10 = 320 plus padding.
    auto extent = [&](int cells) {
        return PaddingAlong(axis) + (m_CellSize[axis] + m_Spacing[axis]) * static_cast<float>(std::max(cells, 1)) -
               m_Spacing[axis];
    };
    SetTotals(axis, extent(least), extent(std::max(least, preferred)), -1);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both axes are placed together once the widths are known.
    if (axis == 0) return;
    const int count = static_cast<int>(children().size());
    if (count == 0) return;
    int columns = 1, rows = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, m_ConstraintCount);
        rows = CeilDiv(count, columns);
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, m_ConstraintCount);
        columns = CeilDiv(count, rows);
    } else {
        columns = ColumnsThatFit();
        rows = RowsThatFit();
    }
    const bool alongRows = m_StartAxis == GridAxis::Horizontal;
    const int perLine = alongRows ? columns : rows;
    // The main axis holds at most as many cells as fit; the other takes as many lines as the children need.
    const int shownColumns = alongRows ? std::clamp(columns, 1, count) : CeilDiv(count, perLine);
    const int shownRows = alongRows ? CeilDiv(count, perLine) : std::clamp(rows, 1, count);
    const Vector2 required(shownColumns * m_CellSize.x + (shownColumns - 1) * m_Spacing.x,
                           shownRows * m_CellSize.y + (shownRows - 1) * m_Spacing.y);
    const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    const int corner = static_cast<int>(m_StartCorner);
    for (int i = 0; i < count; ++i) {
        int column = alongRows ? i % perLine : i / perLine;
        int row = alongRows ? i / perLine : i % perLine;
        // Odd corner values mirror the columns, and the values 2 and 3 mirror the rows below. The
        // mirror is the number of columns shown, not the number that fit: with 3 shown, column 0
        // becomes 2.
        if (corner % 2 == 1) column = shownColumns - 1 - column;
        if (corner / 2 == 1) row = shownRows - 1 - row;
        RectTransform& child = *children()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * column, m_CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * row, m_CellSize.y);
    }
}

}  // namespace Engine
