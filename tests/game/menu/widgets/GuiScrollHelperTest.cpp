#include <gtest/gtest.h>

#include "game/menu/widgets/GuiScrollHelper.h"

namespace MenuTests {

using Kelvo::GuiScrollHelper;

TEST(GuiScrollHelperTest, AnOffsetIsCentredAndKeptWithinTheContent) {
    const struct {
        float offset, content, view, expected;
    } cases[] = {
        {100, 1000, 400, 0},    // near the top: no scrolling above it
        {900, 1000, 400, 600},  // near the end: the last view
        {500, 1000, 400, 300},  // centred
        {300, 200, 400, 0},     // content shorter than its view stays in place, never pushed out
    };
    for (const auto& item : cases)
        EXPECT_FLOAT_EQ(GuiScrollHelper::GetYSimple(item.offset, item.content, item.view), item.expected)
            << item.offset << " in " << item.content << " over " << item.view;
}

TEST(GuiScrollHelperTest, AProgressIsCentredAndShiftedByTheContentPivot) {
    EXPECT_FLOAT_EQ(GuiScrollHelper::GetY(0.5f, 300, 400, 1), 0);
    EXPECT_FLOAT_EQ(GuiScrollHelper::GetY(0.5f, 1000, 400, 1), 300);
    EXPECT_FLOAT_EQ(GuiScrollHelper::GetY(0.5f, 1000, 400, 0.5f), 300 - 500);
    EXPECT_FLOAT_EQ(GuiScrollHelper::GetY(1, 1000, 400, 2), 600) << "the pivot is taken within 0..1";
}

}  // namespace MenuTests
