/*
 * Builds small trees of boxes under layout components, runs the layout and compares the resulting
 * rectangles with sums worked out by hand. ForceRebuild lays out a given tree at once, while
 * RebuildDirty stands for the pass of a frame and handles only what has changed. Axis arguments
 * are 0 for horizontal and 1 for vertical. Results are read through FromTopLeft, so expected
 * positions count from the parent's upper left corner.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;

/// A child's rectangle in its parent's space, from the parent's top left corner, y downwards.
Rect FromTopLeft(const RectTransform& child) {
    const Rect parent = child.parentRect()->rect();
    const Rect own = child.rect();
    // The local position is that of the child's pivot; adding the rectangle's centre makes the
    // result independent of the pivot. Rotation and scale are not considered. In a 500x100 parent
    // with a centred pivot, a 100x40 child centred at (-190, 25) gives x = -190 - 50 + 250 = 10
    // and y = 50 - (25 + 20) = 5.
    const Vector2 centre = Vector2(child.transform().localPosition()) + own.center();
    return {centre.x - own.width / 2 - parent.xMin(), parent.yMax() - (centre.y + own.height / 2), own.width,
            own.height};
}

TEST_F(LayoutTest, AHorizontalRowSharesTheRoomByMinimumPreferredAndFlexibleSizes) {
    Ref<RectTransform> row = Box("row", {500, 100});
    Ref<HorizontalLayoutGroup> group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    // With forced expansion off, only the children's own flexible sizes decide who gets the spare
    // room.
    group->SetChildForceExpand(0, false);
    group->SetChildForceExpand(1, false);
    struct Child {
        float min, preferred, flexible;
    };
    // A flexible size of -1 stands for none set, so the first child stays at its preferred 100.
    const Child specs[] = {{50, 100, -1}, {50, 100, 1}, {0, 60, 3}};
    std::vector<Ref<RectTransform>> children;
    for (const Child& spec : specs) {
        Ref<RectTransform> child = Box("child", {1, 1}, &row->gameObject());
        Ref<LayoutElement> element = child->gameObject().AddComponent<LayoutElement>();
        element->SetMinSize(0, spec.min);
        element->SetPreferredSize(0, spec.preferred);
        element->SetFlexibleSize(0, spec.flexible);
        element->SetPreferredSize(1, 40);
        children.push_back(child);
    }
    LayoutRebuilder::ForceRebuild(*row);
    // 500 - 20 padding - 40 spacing = 440; preferred take 260, the 180 left go 1:3.
    const float widths[] = {100, 145, 195};
    float x = 10;
    for (size_t i = 0; i < 3; ++i) {
        const Rect r = FromTopLeft(*children[i]);
        EXPECT_NEAR(r.x, x, 1e-3f) << i;
        EXPECT_NEAR(r.width, widths[i], 1e-3f) << i;
        EXPECT_NEAR(r.y, 5, 1e-3f) << i;
        EXPECT_NEAR(r.height, 40, 1e-3f) << i;  // not expanded: its preferred height
        x += widths[i] + 20;
    }
    // Too narrow for the preferred sizes: between minimum and preferred alike.
    row->SetSizeDelta({240, 100});  // halfway from the minimum total (160) to the preferred (320)
    LayoutRebuilder::ForceRebuild(*row);
    // Halfway between 50 and 100 is 75, and between 0 and 60 it is 30; with the middle child's 75
    // and 60 for padding and spacing that fills the 240.
    EXPECT_NEAR(children[0]->size().x, 75, 1e-3f);
    EXPECT_NEAR(children[2]->size().x, 30, 1e-3f);
}

TEST_F(LayoutTest, AVerticalColumnWithAFitterAlignsChildrenItDoesNotSize) {
    Ref<RectTransform> column = Box("column", {300, 10});
    Ref<VerticalLayoutGroup> group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    // The group now only positions the children, which keep the sizes given to Box.
    group->SetChildControlSize(0, false);
    group->SetChildControlSize(1, false);
    group->SetChildAlignment(TextAnchor::UpperRight);
    column->gameObject().AddComponent<ContentSizeFitter>()->SetFit(1, FitMode::PreferredSize);
    Ref<RectTransform> a = Box("a", {100, 50}, &column->gameObject());
    Ref<RectTransform> b = Box("b", {200, 30}, &column->gameObject());
    LayoutRebuilder::ForceRebuild(*column);
    // 50 + 10 + 30; the fitter replaces the column's initial height of 10.
    EXPECT_NEAR(column->size().y, 90, 1e-3f);
    // Right aligned in a width of 300, the boxes start at 300 - 100 and 300 - 200; the second lies
    // below the first and the gap, at 50 + 10.
    EXPECT_TRUE(Near(FromTopLeft(*a).position(), {200, 0}));
    EXPECT_TRUE(Near(FromTopLeft(*b).position(), {100, 60}));
    // A hidden child leaves the column at the next frame's pass, not at once.
    UiStats::Reset();
    // The counters were reset just before, so the runs counted below come from this change alone.
    a->gameObject().SetActive(false);
    LayoutRebuilder::RebuildDirty();
    EXPECT_GT(UiStats::current().layoutsRun, 0);
    EXPECT_NEAR(column->size().y, 30, 1e-3f);
    // An unchanged frame lays out nothing.
    UiStats::Reset();
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(0, UiStats::current().layoutsRun);
}

TEST_F(LayoutTest, AGridFillsFromItsStartCornerAlongItsStartAxis) {
    struct Case {
        GridCorner corner;
        GridAxis axis;
        GridConstraint constraint;
        Vector2 fourth;  // where the fourth of five cells lands
    };
    // Three cells need 3 * 60 + 2 * 10 = 200 of the 220 units and a fourth would need 270, so
    // Flexible also arrives at three columns. The fourth cell therefore opens the second row, or
    // the second column when filling vertically. From the upper right it lands at 140 and not 160,
    // because the 200-unit block itself stays at the left. From the lower left the second row is
    // the upper one, hence y = 0.
    const Case cases[] = {
        {GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, {0, 60}},
        {GridCorner::UpperRight, GridAxis::Horizontal, GridConstraint::Flexible, {140, 60}},
        {GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, {70, 0}},
        {GridCorner::LowerLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, {0, 0}},
    };
    for (const Case& c : cases) {
        Ref<RectTransform> grid = Box("grid", {220, 200});
        Ref<GridLayoutGroup> layout = grid->gameObject().AddComponent<GridLayoutGroup>();
        layout->SetCellSize({60, 50});
        layout->SetSpacing({10, 10});
        layout->SetStartCorner(c.corner);
        layout->SetStartAxis(c.axis);
        layout->SetConstraint(c.constraint, 3);
        std::vector<Ref<RectTransform>> cells;
        // The cells start at 1x1, so the size check below shows that the grid has set their size.
        for (int i = 0; i < 5; ++i) cells.push_back(Box("cell", {1, 1}, &grid->gameObject()));
        LayoutRebuilder::ForceRebuild(*grid);
        EXPECT_TRUE(Near(FromTopLeft(*cells[3]).position(), c.fourth)) << static_cast<int>(c.corner);
        EXPECT_TRUE(Near(cells[3]->size(), {60, 50}));
        Destroy(grid->gameObject());
        // Destroy only marks the grid; this call removes it, so that the next case starts without
        // it.
        DestroyPending();
    }
}

}  // namespace
}  // namespace Engine
