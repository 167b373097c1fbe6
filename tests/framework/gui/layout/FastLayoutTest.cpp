/*
 * Checks where GUIGrid and GUITable put the children of a container. Container makes the children
 * first and adds the layout afterwards; a test then sets the layout up, runs a frame so that the
 * pending pass happens, and compares anchored positions with centres worked out by hand. A request
 * made before the first frame waits for that frame, while Reposition called later takes effect at
 * once.
 */
#include <stdexcept>

#include "engine/ui/UiFixture.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/layout/GUITable.h"

namespace Engine {
using Tarnwick::Core::GUIFastLayout;
using Tarnwick::Core::GUIGrid;
using Tarnwick::Core::GUITable;

/// A 600x400 container at the canvas centre with point-anchored children whose anchors sit at its top-left, so an
/// anchored position reads as the point measured from the container's top-left corner.
class FastLayoutTest : public UiTest {
protected:
    template <class L>
    Ref<L> Container(int children, Vector2 childSize = {50, 50}) {
        container = Box("Container", {600, 400});
        for (int i = 0; i < children; ++i) {
            Ref<RectTransform> child = Box(fmt::format("Child{}", i).c_str(), childSize, &container->gameObject());
            // With both anchors on the top-left corner and y growing upwards, a point below the
            // container's top edge has a negative y.
            child->SetAnchors({0, 1}, {0, 1});
        }
        return container->gameObject().AddComponent<L>();
    }
    // Looks the child up by its present place in the hierarchy, not by the order of creation; the
    // two differ once a layout has sorted the children.
    RectTransform& Child(int index) {
        return *container->transform().GetChild(static_cast<size_t>(index)).gameObject().GetComponent<RectTransform>();
    }
    Ref<RectTransform> container;
};

TEST_F(FastLayoutTest, GridWrapsRowsOrColumnsFromTheTopLeft) {
    struct Case {
        GUIGrid::Arrangement arrangement;
        int grouped;
        Vector2 seventh;  // cell centre of child 6
        Vector2 fourth;   // cell centre of child 3
    };
    // With cells of 100 and rows of 3, child 6 is in column 0 of row 2, so its centre is (50,
    // -250). Filling columns of 3 instead puts it in column 2, row 0, at (250, -50). A group of 0
    // never wraps: child 6 lands at x 650, beyond the 600 wide container.
    for (const Case& c : {Case{GUIGrid::Arrangement::Horizontal, 3, {50, -250}, {50, -150}},
                          Case{GUIGrid::Arrangement::Vertical, 3, {250, -50}, {150, -50}},
                          Case{GUIGrid::Arrangement::Horizontal, 0, {650, -50}, {350, -50}},
                          Case{GUIGrid::Arrangement::Vertical, 0, {50, -650}, {50, -350}}}) {
        Ref<GUIGrid> grid = Container<GUIGrid>(7);
        grid->SetArrangement(c.arrangement);
        grid->SetUpGrid(c.grouped, 100, 100);
        Frames(1);
        EXPECT_TRUE(Near(Child(6).anchoredPosition(), c.seventh)) << static_cast<int>(c.arrangement) << c.grouped;
        EXPECT_TRUE(Near(Child(3).anchoredPosition(), c.fourth));
        // The next round makes a new container, so this one is removed first, without waiting for
        // a frame.
        Destroy(container->gameObject());
        DestroyPending();
    }
}

TEST_F(FastLayoutTest, HiddenChildrenLeaveNoGapEitherWay) {
    for (bool ignoreInList : {false, true}) {
        Ref<GUIGrid> grid = Container<GUIGrid>(3);
        grid->SetUpGrid(0, 100, 100);
        if (ignoreInList)
            grid->SetIgnoreInactive(true);
        else
            grid->SetUseOnlyActiveObject(true);
        Child(1).gameObject().SetActive(false);
        Frames(1);
        // The last child takes the second cell, centre x 150; had the hidden child kept its cell,
        // it would be 250.
        EXPECT_TRUE(Near(Child(2).anchoredPosition(), {150, -50}));
        Destroy(container->gameObject());
        DestroyPending();
    }
}

TEST_F(FastLayoutTest, StretchedChildKeepsItsSizeAndOnlyItsOffsetsMove) {
    Ref<GUIGrid> grid = Container<GUIGrid>(1);
    RectTransform& child = Child(0);
    child.SetAnchors({0, 1}, {1, 1});
    child.SetSizeDelta({-500, 60});  // 100 wide across the 600 container
    grid->SetUpGrid(0, 200, 100);
    Frames(1);
    EXPECT_NEAR(child.size().x, 100, 1e-3);
    EXPECT_NEAR(child.size().y, 60, 1e-3);
    // The 200x100 cell has its centre at (100, -50). A child of 100x60 then spans x 50 to 150 and
    // y -80 to -20; measured from the right anchor at 600, its right edge is 150 - 600 = -450.
    EXPECT_TRUE(Near(child.offsetMin(), {50, -80}));    // centre x 100, from the left anchor at 0
    EXPECT_TRUE(Near(child.offsetMax(), {-450, -20}));  // right anchor at 600
}

TEST_F(FastLayoutTest, StretchAndSetUpGridTakeCellSizes) {
    Ref<GUIGrid> grid = Container<GUIGrid>(2);
    grid->SetStretch(true, true);
    grid->SetUpGrid(2, 0, 150);
    Frames(1);
    // The width given as 0 becomes the container's whole 600, not shared out between the two
    // columns, while the given height of 150 stands. The second cell's centre is therefore at 600
    // + 300 = 900.
    EXPECT_FLOAT_EQ(grid->itemWidth(), 600);
    EXPECT_FLOAT_EQ(grid->itemHeight(), 150);
    EXPECT_TRUE(Near(Child(1).anchoredPosition(), {900, -75}));
}

TEST_F(FastLayoutTest, RequestsBeforeStartAndTwiceInAFrameGiveOnePass) {
    Ref<GUIGrid> grid = Container<GUIGrid>(2);
    int passes = 0;
    grid->AfterReposition.Add(grid.get(), [&] { ++passes; });
    // Before the first frame this only leaves the flag set, so it joins the start-up pass instead
    // of adding one.
    grid->Reposition();
    EXPECT_TRUE(grid->repositionNow);
    Frames(1);
    EXPECT_EQ(passes, 1);
    grid->repositionNow = true;
    grid->repositionNow = true;
    // The first of these frames serves both requests in one pass and the second finds nothing to
    // do, so the count goes from 1 to 2.
    Frames(2);
    EXPECT_EQ(passes, 2);
}

TEST_F(FastLayoutTest, SortingByNameCanReorderTheHierarchy) {
    Ref<GUIGrid> grid = Container<GUIGrid>(3);
    Child(0).gameObject().SetName("b");
    Child(1).gameObject().SetName("c");
    Child(2).gameObject().SetName("a");
    grid->SetUpGrid(0, 100, 100);
    // The second argument is what moves the children themselves: afterwards index 0 is the one
    // named "a", which was made last.
    grid->SetSorted(true, true);
    Frames(1);
    EXPECT_EQ(Child(0).gameObject().name(), "a");
    EXPECT_TRUE(Near(Child(0).anchoredPosition(), {50, -50}));
    EXPECT_TRUE(Near(Child(2).anchoredPosition(), {250, -50}));
}

TEST_F(FastLayoutTest, TableCentresChildrenInColumnsAndRowsOfTheirLargest) {
    Ref<GUITable> table = Container<GUITable>(3);
    Child(0).SetSizeDelta({100, 40});
    Child(1).SetSizeDelta({20, 80});
    Child(2).SetSizeDelta({30, 20});
    table->SetUp(GUITable::Direction::Down, 2, {10, 5});
    Frames(1);
    // Column widths are 100 and 20, row heights 80 and 20, with gaps of 10 and 5. Child 1 is
    // centred at x 100 + 10 + 10 = 120, and child 2 at y -(80 + 5 + 10) = -95. Child 0 is only 40
    // high but is centred in its 80 high row, at -40.
    EXPECT_TRUE(Near(Child(0).anchoredPosition(), {50, -40}));
    EXPECT_TRUE(Near(Child(1).anchoredPosition(), {120, -40}));
    EXPECT_TRUE(Near(Child(2).anchoredPosition(), {50, -95}));
    table->SetUp(GUITable::Direction::Up, 2, {10, 5});
    table->Reposition();
    EXPECT_TRUE(Near(Child(0).anchoredPosition(), {50, 40}));  // above the container's top edge
    EXPECT_TRUE(Near(Child(2).anchoredPosition(), {50, 95}));
}

TEST_F(FastLayoutTest, TableColumnCounts) {
    Ref<GUITable> table = Container<GUITable>(2);
    table->SetUp(GUITable::Direction::Down, 4, {0, 0});
    Frames(1);
    // Four columns are allowed but two children fill only two of them, so the second 50 wide child
    // is centred at x 75. With a column count of 0 the children stack in a single column instead.
    EXPECT_TRUE(Near(Child(1).anchoredPosition(), {75, -25}));
    table->SetUp(GUITable::Direction::Down, 0, {0, 0});
    table->Reposition();
    EXPECT_TRUE(Near(Child(1).anchoredPosition(), {25, -75}));
}

/// A layout used without a subclass.
class BareLayout : public GUIFastLayout {
public:
    static void Describe(Type<BareLayout>& type) { type.Name("Engine::BareLayout").Base<GUIFastLayout>(); }
};

TEST_F(FastLayoutTest, BaseLayoutAndMissingRectangleFailLoudly) {
    Ref<RectTransform> box = Box("Bare", {10, 10});
    Ref<BareLayout> bare = box->gameObject().AddComponent<BareLayout>();
    Ref<GameObject> plain = GameObject::Create("Plain");
    // This object has no RectTransform, so the grid logs an error and its pass never reaches
    // AfterReposition.
    Ref<GUIGrid> grid = plain->AddComponent<GUIGrid>();
    int passes = 0;
    grid->AfterReposition.Add(grid.get(), [&] { ++passes; });
    Frames(1);
    EXPECT_EQ(passes, 0);
    ASSERT_EQ(errors.size(), 2u);  // the bare layout's start-up pass threw, and was logged
    // The two messages are searched together, so the test does not depend on which component
    // started first.
    EXPECT_NE((errors[0] + errors[1]).find("2D UI rectangles"), std::string::npos);
    // Called directly, the exception reaches the caller; during the frame it was caught and
    // logged.
    EXPECT_THROW(bare->Reposition(), std::logic_error);
}

}  // namespace Engine
