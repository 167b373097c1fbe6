/*
 * Drives pooled scroll layouts in a small view and checks which entries are alive, where they sit
 * and how often the pool is used. The fixture builds the view and the layout, and its getter and
 * freer pass rows through one stash while counting. A test sets the options, calls Initialize,
 * moves the content and then compares live indices and counters. With rows of 100 in a view of
 * 600, a long grid without a leading offset starts with seven live rows, since touching an edge
 * counts.
 */
#include <algorithm>
#include <set>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledGridSlow.h"
#include "framework/gui/scroll/GUIPooledTable.h"

namespace Engine {
using Tarnwick::Core::GUIGrid;
using Tarnwick::Core::GUIPooledGrid;
using Tarnwick::Core::GUIPooledGridSlow;
using Tarnwick::Core::GUIPooledLayout;
using Tarnwick::Core::GUIPooledTable;

/// A row of a pooled list: the index it was last filled for.
class PooledRow : public Component {
public:
    static void Describe(Type<PooledRow>& type) { type.Name("Engine::PooledRow").Base<Component>(); }
    int index = -1;
};

/// A 400x600 scroll view at the canvas centre, its content a pooled layout, and a small pool of rows that
/// counts what it makes, hands out and takes back.
class PooledLayoutTest : public UiTest {
protected:
    // Unrestricted movement keeps the scroll view from pulling the content back, so a test may put
    // it at any offset. The content starts without a size, as Initialize gives it its length.
    template <class L>
    Ref<L> List() {
        view = Box("List", {400, 600});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        Ref<RectTransform> content = Box("Content", {0, 0}, &view->gameObject());
        scroll->SetContent(content);
        scroll->SetMovementType(MovementType::Unrestricted);
        Ref<L> layout = content->gameObject().AddComponent<L>();
        layout->SetScrollView(scroll);
        return layout;
    }
    // Takes the row returned last and makes one only when the stash is empty. While rows come back
    // through Freer, made is therefore the largest number out at once. The index is written on
    // every call because a reused row still carries its old one.
    GUIPooledLayout::PooledItem Getter() {
        return [this](int index) {
            ++rented;
            Ref<GameObject> row;
            if (stash.empty()) {
                ++made;
                row = GameObject::Create("Row");
                RectTransform::Of(*row);
                row->AddComponent<PooledRow>();
            } else {
                row = stash.back();
                stash.pop_back();
            }
            row->GetComponent<PooledRow>()->index = index;
            return row;
        };
    }
    GUIPooledLayout::FreeItem Freer() {
        return [this](const Ref<GameObject>& row) {
            ++released;
            stash.push_back(row);
        };
    }
    // Keeps the order in which the layout reports its rows, which callers compare with ascending
    // lists, and checks that each row was filled for the slot it stands in.
    template <class L>
    std::vector<int> Live(L& layout) {
        std::vector<int> indices;
        for (auto& [index, row] : layout.template GetActiveRecords<PooledRow>()) {
            EXPECT_EQ(row->index, index);
            indices.push_back(index);
        }
        return indices;
    }
    // A positive amount moves the content up and brings later rows into view. ForceChangePosition
    // makes the layout recompute at once, so callers need no frame.
    void ScrollDown(RectTransform& content, float units, GUIPooledLayout& layout) {
        content.SetAnchoredPosition(content.anchoredPosition() + Vector2(0, units));
        layout.ForceChangePosition();
    }

    Ref<RectTransform> view;
    Ref<ScrollRect> scroll;
    std::vector<Ref<GameObject>> stash;
    int made = 0, rented = 0, released = 0;
};

TEST_F(PooledLayoutTest, GridSizesItsContentAndPlacesEntriesInLines) {
    Ref<GUIPooledGrid> grid = List<GUIPooledGrid>();
    grid->SetArrangement(GUIGrid::Arrangement::Vertical);
    grid->SetMaxGroupedItems(3);
    grid->SetRecordHeight(100);
    grid->SetTopLeftOffset(10);
    grid->SetBottomRightOffset(20);
    grid->Initialize(7, Getter(), Freer());
    EXPECT_NEAR(grid->rectTransform().size().y, 330, 1e-3);
    Ref<RectTransform> fifth = grid->GetItemOnIndex<RectTransform>(4);
    ASSERT_TRUE(fifth);
    EXPECT_TRUE(Near(fifth->anchorMin(), {1 / 3.0f, 1}));
    EXPECT_TRUE(Near(fifth->anchorMax(), {2 / 3.0f, 1}));
    EXPECT_NEAR(fifth->offsetMax().y, -110, 1e-3);
    EXPECT_NEAR(fifth->size().y, 100, 1e-3);
    EXPECT_EQ(Live(*grid), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // Zero entries to a line counts as one, so both values give three lines and entry 2 starts at
    // 10 + 2 * 100 = 210.
    for (int grouped : {0, 1}) {
        grid->SetMaxGroupedItems(grouped);
        grid->Initialize(3, Getter(), Freer());
        EXPECT_NEAR(grid->rectTransform().size().y, 330, 1e-3) << grouped;
        EXPECT_NEAR(grid->GetItemOnIndex<RectTransform>(2)->offsetMax().y, -210, 1e-3);
    }
    grid->MakeEmpty();
    EXPECT_NEAR(grid->rectTransform().size().y, 30, 1e-3);  // an empty grid is its two offsets long
}

TEST_F(PooledLayoutTest, HorizontalGridFillsColumnsFromTheTop) {
    Ref<GUIPooledGrid> grid = List<GUIPooledGrid>();
    grid->SetMaxGroupedItems(2);
    grid->SetRecordWidth(150);
    grid->Initialize(4, Getter(), Freer());
    // No arrangement is set, so the default runs in columns: four entries at two to a column give
    // 2 * 150 = 300. Entry 1 takes the lower half of the first column, entry 2 the top of the
    // next.
    EXPECT_NEAR(grid->rectTransform().size().x, 300, 1e-3);
    Ref<RectTransform> second = grid->GetItemOnIndex<RectTransform>(1);
    EXPECT_TRUE(Near(second->anchorMin(), {0, 0}));
    EXPECT_TRUE(Near(second->anchorMax(), {0, 0.5f}));
    Ref<RectTransform> third = grid->GetItemOnIndex<RectTransform>(2);
    EXPECT_TRUE(Near(third->anchorMax(), {0, 1}));
    EXPECT_TRUE(Near(third->offsetMin(), {150, 0}));
}

TEST_F(PooledLayoutTest, TableMeasuresEntriesOfTheirOwnSizes) {
    Ref<GUIPooledTable> table = List<GUIPooledTable>();
    table->SetUp(GUIPooledTable::Direction::Down, {0, 10}, {0, 20});
    const float heights[] = {100, 50};
    table->Initialize(2, Getter(), Freer(), [&](int i) { return Vector2(80, heights[i]); });
    // The table padding is 20; the entry padding of 10 lies on both sides of an entry. Entry 0
    // starts at 20 + 10 = 30, entry 1 at 30 + 100 + 10 + 10 = 150, and the length is 150 + 50 + 10
    // + 20 = 230.
    EXPECT_TRUE(Near(table->GetPosition(0), {0, -30}));
    EXPECT_TRUE(Near(table->GetPosition(1), {0, -150}));
    EXPECT_NEAR(table->rectTransform().size().y, 230, 1e-3);
    Ref<RectTransform> second = table->GetItemOnIndex<RectTransform>(1);
    EXPECT_TRUE(Near(second->offsetMin(), {-40, -200}));
    EXPECT_TRUE(Near(second->size(), {80, 50}));
    table->Initialize(0, Getter(), Freer(), [](int) { return Vector2(0, 0); });
    EXPECT_NEAR(table->rectTransform().size().y, 40, 1e-3);  // two table paddings
}

TEST_F(PooledLayoutTest, ThousandRowsKeepOnlyTheVisibleOnesAlive) {
    Ref<GUIPooledGrid> grid = List<GUIPooledGrid>();
    grid->SetArrangement(GUIGrid::Arrangement::Vertical);
    grid->SetRecordHeight(100);
    grid->Initialize(1000, Getter(), Freer());
    // Seven rows: the seventh only touches the viewport's lower edge, which counts.
    EXPECT_EQ(Live(*grid), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_NEAR(grid->rectTransform().size().y, 100000, 1e-2);

    ScrollDown(grid->rectTransform(), 50050, *grid);
    EXPECT_EQ(Live(*grid), (std::vector<int>{500, 501, 502, 503, 504, 505, 506}));
    // This holds only if rows that left are released before new ones are rented; the other order
    // would find the stash empty and make more.
    EXPECT_EQ(made, 7);  // every rented row came back from the pool
    EXPECT_EQ(released, 7);
    EXPECT_FALSE(grid->GetItemOnIndex(3));
    EXPECT_FALSE(grid->GetItemOnIndex(1000));

    ScrollDown(grid->rectTransform(), -50050, *grid);
    EXPECT_EQ(Live(*grid).front(), 0);  // asked for again, perhaps a different row
    // Three sets of seven: at the start, after the jump down and after the jump back.
    EXPECT_EQ(rented, 21);
    EXPECT_EQ(made, 7);
}

TEST_F(PooledLayoutTest, ScrollViewMovesRentAndReleaseThroughItsEvent) {
    Ref<GUIPooledGrid> grid = List<GUIPooledGrid>();
    grid->SetArrangement(GUIGrid::Arrangement::Vertical);
    grid->SetRecordHeight(100);
    grid->SetCenterPivot(false);
    grid->Initialize(100, Getter(), Freer());
    // No ForceChangePosition and no frame follow, so the rows can only change through the scroll
    // view. It now covers 9400 to 10000: rows 94 to 99, and row 93 if its edge still counts as
    // touching.
    scroll->SetNormalizedPosition({0, 0});  // the end of the list
    std::vector<int> live = Live(*grid);
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.back(), 99);
    EXPECT_LE(live.size(), 7u);
}

// A window shown on a slow frame fills its list before its layout has placed the view and the content, and the
// scroll view may never move: the frame after the layout has moved them rents the rows then in view.
TEST_F(PooledLayoutTest, ContentMovedByTheLayoutRentsTheRowsInViewOnTheNextFrame) {
    Ref<GUIPooledGrid> grid = List<GUIPooledGrid>();
    grid->SetArrangement(GUIGrid::Arrangement::Vertical);
    grid->SetRecordHeight(100);
    grid->Initialize(100, Getter(), Freer());
    Frames(1);
    EXPECT_EQ(rented, 7);  // a frame that moves nothing rents nothing again

    RectTransform& content = grid->rectTransform();
    // The test does not call ForceChangePosition, so the next frame has to pick up the move. The
    // view then covers 5050 to 5650, which cuts rows 50 and 56.
    content.SetAnchoredPosition(content.anchoredPosition() + Vector2(0, 5050));
    Frames(1);
    EXPECT_EQ(Live(*grid), (std::vector<int>{50, 51, 52, 53, 54, 55, 56}));
    EXPECT_EQ(released, 7);
}

TEST_F(PooledLayoutTest, MaskPaddingShrinksTheViewport) {
    Ref<GUIPooledGrid> grid = List<GUIPooledGrid>();
    // The fourth padding value takes 50 off the top. After the scroll the view starts at 160, or
    // at 210 with padding, which is past the end of row 1 at 200.
    view->gameObject().AddComponent<RectMask>()->SetPadding({0, 0, 0, 50});
    grid->SetArrangement(GUIGrid::Arrangement::Vertical);
    grid->SetRecordHeight(100);
    grid->SetUsePadding(true);
    grid->Initialize(20, Getter(), Freer());
    ScrollDown(grid->rectTransform(), 160, *grid);  // row 1 reaches 40 into the top, row 2 reaches 140
    EXPECT_EQ(Live(*grid).front(), 2);
    grid->SetUsePadding(false);
    grid->Initialize(20, Getter(), Freer());
    // Scrolling by 160 again must give row 1, so Initialize has to start from the top; an offset
    // kept from before would make it 320 and row 3 the first.
    ScrollDown(grid->rectTransform(), 160, *grid);
    EXPECT_EQ(Live(*grid).front(), 1);
}

TEST_F(PooledLayoutTest, ReinitialisingReleasesEveryLiveEntryThroughTheOldCallback) {
    Ref<GUIPooledGrid> grid = List<GUIPooledGrid>();
    grid->SetArrangement(GUIGrid::Arrangement::Vertical);
    grid->SetRecordHeight(100);
    grid->Initialize(3, Getter(), Freer());
    int newReleases = 0;
    grid->Initialize(3, Getter(), [&](const Ref<GameObject>&) { ++newReleases; });
    // Live rows go back through the callback given along with their getter, so they return to the
    // pool they came from.
    EXPECT_EQ(released, 3);
    EXPECT_EQ(newReleases, 0);
    EXPECT_EQ(Live(*grid).size(), 3u);
}

TEST_F(PooledLayoutTest, GetterWithoutAnObjectAndReleaseWithoutACallback) {
    Ref<GUIPooledGrid> grid = List<GUIPooledGrid>();
    grid->SetArrangement(GUIGrid::Arrangement::Vertical);
    grid->SetRecordHeight(100);
    int asked = 0;
    Ref<GameObject> only = GameObject::Create("Only");
    RectTransform::Of(*only);
    // Counts the call first, then returns the object for index 0 and null for the rest.
    grid->Initialize(50, [&](int index) { return ++asked, index == 0 ? only : Ref<GameObject>(); }, nullptr);
    EXPECT_EQ(asked, 7);
    grid->ForceChangePosition();
    EXPECT_EQ(asked, 13);  // the empty slots are asked again
    ScrollDown(grid->rectTransform(), 1000, *grid);
    EXPECT_FALSE(only->activeSelf());  // left the view: deactivated, nobody called
    EXPECT_TRUE(errors.empty());
}

TEST_F(PooledLayoutTest, NestedGridFollowsTheOuterScrollView) {
    // A plain content with a header of 500 and, below it, an inner grid of 20 rows of 100 bound to the outer view.
    view = Box("List", {400, 600});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    // The content is 500 + 20 * 100 = 2500 long and hangs from the view's top edge, so its
    // anchored y is the distance scrolled.
    Ref<RectTransform> content = Box("Content", {0, 2500}, &view->gameObject());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    Ref<RectTransform> innerBox = Box("Inner", {400, 0}, &content->gameObject());
    innerBox->SetAnchors({0.5f, 1}, {0.5f, 1});
    innerBox->SetPivot({0.5f, 1});
    innerBox->SetAnchoredPosition({0, -500});
    Ref<GameObject> holder = GameObject::Create("Holder", &innerBox->transform());
    Ref<GUIPooledGrid> inner = RectTransform::Of(*holder)->gameObject().AddComponent<GUIPooledGrid>();
    inner->SetScrollView(scroll);
    inner->SetArrangement(GUIGrid::Arrangement::Vertical);
    inner->SetRecordHeight(100);
    inner->Initialize(20, Getter(), Freer());
    EXPECT_EQ(Live(*inner), (std::vector<int>{0, 1}));  // row 1 touches the lower edge
    // The view covers 1000 to 1600 of the content, which is 500 to 1100 of the inner grid: row 4
    // ends at 500 and row 11 starts at 1100.
    content->SetAnchoredPosition({0, 1000});
    scroll->SetNormalizedPosition(scroll->normalizedPosition());
    inner->ForceChangePosition();
    EXPECT_EQ(Live(*inner), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));  // row 4 touches the top edge
}

TEST_F(PooledLayoutTest, OlderGridHangsVisibleEntriesUnderPlaceholders) {
    view = Box("List", {400, 600});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    Ref<RectTransform> content = Box("Content", {0, 0}, &view->gameObject());
    scroll->SetContent(content);
    Ref<GUIPooledGridSlow> grid = content->gameObject().AddComponent<GUIPooledGridSlow>();
    grid->SetUp(scroll, GUIGrid::Arrangement::Vertical, 0, {200, 100}, true);
    Ref<GameObject> head = GameObject::Create("Head", &content->transform());
    Ref<GameObject> tail = GameObject::Create("Tail", &content->transform());
    RectTransform::Of(*head), RectTransform::Of(*tail);
    grid->SetSpacers(head, 10, tail, 20);
    grid->Initialize(50, Getter(), Freer());
    // Head, rows and tail add up to 10 + 50 * 100 + 20 = 5030, and the tail starts at 10 + 5000 =
    // 5010.
    EXPECT_NEAR(content->size().y, 5030, 1e-2);
    EXPECT_TRUE(Near(tail->GetComponent<RectTransform>()->offsetMax(), {0, -5010}));
    EXPECT_EQ(content->transform().GetChild(2).gameObject().name(), "Item 00");
    Ref<GameObject> first = grid->GetItemOnIndex(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().parent()->gameObject().name(), "Item 00");
    EXPECT_TRUE(Near(first->GetComponent<RectTransform>()->size(), {400, 100}));  // stretched over its placeholder
    EXPECT_EQ(rented, 6);  // the placeholders start 10 down: six of them meet the view
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2(0, 2000));
    scroll->SetNormalizedPosition(scroll->normalizedPosition());
    grid->Initialize(0, Getter(), Freer());
    EXPECT_EQ(released, rented);
    // Destruction is deferred, so the placeholders may still count as children until it runs.
    DestroyPending();
    EXPECT_EQ(content->transform().childCount(), 2u);  // only the spacers stay
    EXPECT_NEAR(content->size().y, 30, 1e-3);
}

/// A layout used without a subclass.
class BarePooled : public GUIPooledLayout {
public:
    static void Describe(Type<BarePooled>& type) { type.Name("Engine::BarePooled").Base<GUIPooledLayout>(); }
};

// BarePooled overrides nothing: it can be added and bound to a view, but emptying it throws
// instead of silently doing nothing.
TEST_F(PooledLayoutTest, BaseLayoutFailsLoudly) {
    Ref<BarePooled> bare = List<BarePooled>();
    EXPECT_THROW(bare->MakeEmpty(), std::logic_error);
}

}  // namespace Engine
