#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridCorner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis : uint8_t { Horizontal, Vertical };
enum class GridConstraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
void Describe(EnumType<GridCorner>& type);
void Describe(EnumType<GridAxis>& type);
void Describe(EnumType<GridConstraint>& type);

/// Children in cells of one size, filled from a start corner along a start axis; as many columns as fit the
/// width, or a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type) {
        type.Name("Engine::GridLayoutGroup")
            .Base<LayoutGroup>()
            .Field("cellSize", &GridLayoutGroup::m_CellSize)
            .Field("spacing", &GridLayoutGroup::m_Spacing)
            .Field("startCorner", &GridLayoutGroup::m_StartCorner)
            .Field("startAxis", &GridLayoutGroup::m_StartAxis)
            .Field("constraint", &GridLayoutGroup::m_Constraint)
            .Field("constraintCount", &GridLayoutGroup::m_ConstraintCount);
    }

    void SetCellSize(Vector2 size);
    void SetSpacing(Vector2 spacing);
    void SetStartCorner(GridCorner corner);
    void SetStartAxis(GridAxis axis);
    /// Counts below 1 are taken as 1.
    void SetConstraint(GridConstraint constraint, int count = 2);

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    int ColumnsThatFit() const;
    int RowsThatFit() const;

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing{0, 0};
    GridCorner m_StartCorner = GridCorner::UpperLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace Engine
