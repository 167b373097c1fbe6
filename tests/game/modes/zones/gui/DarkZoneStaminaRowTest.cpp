#include <gtest/gtest.h>

#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

namespace Kelvo {

TEST(DarkZoneStaminaRowTest, ShowsMarksUnlimitedOrTiredByTheHerosState) {
    using Look = DarkZoneStaminaRow::Look;
    struct Case {
        bool locked, unlimited;
        int32_t max, stamina;
        Look look;
    };
    const Case cases[] = {
        {true, false, 3, 3, {}},                                      // a locked hero shows nothing
        {true, true, 3, 0, {}},                                       // not even an event hero's mark
        {false, true, 3, 0, {.unlimited = true}},                     // unlimited: its own mark, never tired
        {false, false, 3, 2, {.marks = 3, .lit = 2}},                 // points left are lit from the first
        {false, false, 3, 0, {.marks = 3, .lit = 0, .tired = true}},  // no point left: all dark and tired
        {false, false, 2, 5, {.marks = 2, .lit = 2}},                 // never more lit than marks
    };
    for (const auto& c : cases)
        EXPECT_EQ(DarkZoneStaminaRow::LookOf(c.locked, c.unlimited, c.max, c.stamina), c.look)
            << c.locked << c.unlimited << c.max << c.stamina;
}

TEST(DarkZoneStaminaRowTest, BeforeTheSpendThePlaysPointIsStillLitAndIsTheOneToEmpty) {
    using Look = DarkZoneStaminaRow::Look;
    struct Case {
        bool unlimited;
        int32_t max, stamina;
        Look look;
        int32_t spent;
    };
    const Case cases[] = {
        {false, 4, 2, {.marks = 4, .lit = 3}, 2},   // three points before the play, the third goes out
        {false, 3, 0, {.marks = 3, .lit = 1}, 0},   // the last point: not yet tired
        {false, 3, 3, {.marks = 3, .lit = 3}, -1},  // motivated since: every mark lit, none goes out
        {true, 3, 0, {.unlimited = true}, -1},      // unlimited stamina spends nothing
    };
    for (const auto& c : cases) {
        const auto [look, spent] = DarkZoneStaminaRow::LookBeforeSpend(false, c.unlimited, c.max, c.stamina);
        EXPECT_EQ(look, c.look) << c.max << " " << c.stamina;
        EXPECT_EQ(spent, c.spent) << c.max << " " << c.stamina;
    }
}

}  // namespace Kelvo
