/*
 * Checks that the points shown on the tasks button are held between 0 and the required number, so
 * 800 of 500 reads 500 and -3 reads 0.
 */
#include <gtest/gtest.h>

#include "game/social/alliances/gui/activities/AllianceTasksButton.h"

namespace {

TEST(AllianceActivityButtonsTest, TheTasksButtonShowsTheAlliancesPointsCappedAtItsTiers) {
    const struct {
        int64_t points;
        int32_t required;
        const char* shown;
    } cases[] = {
        {120, 500, "<color=#FFCC6A>120</color> / 500"},
        {800, 500, "<color=#FFCC6A>500</color> / 500"},
        {-3, 500, "<color=#FFCC6A>0</color> / 500"},
        {5, 0, "<color=#FFCC6A>0</color> / 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kelvo::AllianceTasksButton::PointsText(c.points, c.required), c.shown) << c.points;
}

}  // namespace
