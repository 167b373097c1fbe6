/*
 * Places an own row at several heights in a scrolled list and checks when a pinned copy of it is
 * needed.
 */
#include "../../../../engine/ui/UiFixture.h"

#include "game/social/alliances/gui/PinnedOwnRow.h"

namespace Engine {
namespace {

using PinnedOwnRowTest = UiTest;

TEST_F(PinnedOwnRowTest, TheCopyIsNeededOnlyWhileTheListDoesNotShowTheOwnRowWhole) {
    struct Case {
        float rowTop;  // the own row's top edge below the top of the view, 100 high
        bool needed;
        const char* why;
    };
    // The view is 100 high and the row 40: at 60 it ends at 100 and is still whole, at 80 it would
    // end at 120 and is cut.
    const Case cases[] = {
        {0, false, "the first row, in view"},
        {60, false, "its lower edge on the view's"},
        {80, true, "cut off by the lower edge"},
        {300, true, "scrolled far below"},
        {-20, true, "cut off above"},
    };
    Ref<RectTransform> view = Box("view", {200, 100});
    Ref<RectTransform> list = Box("list", {200, 1000}, &view->gameObject());
    list->SetAnchors({0, 1}, {0, 1});
    list->SetPivot({0, 1});
    list->SetAnchoredPosition({0, 0});
    for (const Case& c : cases) {
        Ref<RectTransform> row = Box(c.why, {220, 40}, &list->gameObject());  // wider than the view: no matter
        row->SetAnchors({0, 1}, {0, 1});
        row->SetPivot({0, 1});
        // Positions grow upwards from the list's top edge, so a row further down has a negative y.
        row->SetAnchoredPosition({0, -c.rowTop});
        EXPECT_EQ(Kelvo::PinnedOwnRow::IsNeeded(row.get(), *list), c.needed) << c.why;
    }
    EXPECT_TRUE(Kelvo::PinnedOwnRow::IsNeeded(nullptr, *list)) << "an own entry the list lacks is always pinned";
}

}  // namespace
}  // namespace Engine
