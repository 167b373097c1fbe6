/*
 * Checks the rewards dialog's progress share, from the start up to its cap.
 */
#include <gtest/gtest.h>

#include "game/modes/arena/gui/HolidayArenaRewardsDialog.h"

namespace Kelvo {
namespace {

TEST(HolidayArenaRewardsDialogTest, TheBossCountsFiveWavesMoreAndItsStageIsTheWholeWay) {
    // 13 of 20 + 5 waves is 0.52. The last case, 40 / 25 = 1.6, is cut to 1.
    EXPECT_FLOAT_EQ(HolidayArenaRewardsDialog::Progress(13, 20, false), 13.0f / 25.0f);
    EXPECT_FLOAT_EQ(HolidayArenaRewardsDialog::Progress(0, 20, false), 0.0f);
    EXPECT_FLOAT_EQ(HolidayArenaRewardsDialog::Progress(20, 20, true), 1.0f);
    EXPECT_FLOAT_EQ(HolidayArenaRewardsDialog::Progress(40, 20, false), 1.0f) << "held at the whole way";
}

}  // namespace
}  // namespace Kelvo
