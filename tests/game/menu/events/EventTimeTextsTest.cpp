/*
 * Checks two small display rules of the events menu: when a countdown's shown value changes, and
 * how bright a rank's reward row is.
 */
#include <gtest/gtest.h>

#include "game/menu/events/EventTimeTexts.h"
#include "game/menu/events/rewards/EventRankRewardRecordGui.h"

namespace Kelvo {
namespace {

TEST(EventTimeTextsTest, ACountdownChangesEverySecondInTheLastHourEveryMinuteInTheLastDayAndHourlyBefore) {
    struct Step {
        int32_t from;
        int32_t to;
        bool changes;
    };
    // Values are cut down to whole units: 3719 and 3660 both show 61 minutes and 3659 shows 60,
    // while 89999 and 86401 both show 24 hours.
    for (const Step& s :
         {Step{3600, 3599, true}, Step{3599, 3598, true}, Step{3719, 3660, false}, Step{3660, 3659, true},
          Step{86399, 86341, false}, Step{89999, 86401, false}, Step{93600, 93599, true}, Step{-1, -1, false}})
        EXPECT_EQ(EventTimeTexts::ShownValue(s.from) != EventTimeTexts::ShownValue(s.to), s.changes)
            << s.from << " -> " << s.to;
}

// Rows count from 0 with the best first, so against a held row 2, row 0 is better and row 4 worse.
// Without a rank the second argument has no say.
TEST(EventTimeTextsTest, RankRowsBetterThanThePlayersStayBrightTheHeldOneIsWholeAndWorseOnesFade) {
    EXPECT_FLOAT_EQ(EventRankRewardRecordGui::AlphaOf(0, 2, true), 0.8f);
    EXPECT_FLOAT_EQ(EventRankRewardRecordGui::AlphaOf(2, 2, true), 1.f);
    EXPECT_FLOAT_EQ(EventRankRewardRecordGui::AlphaOf(4, 2, true), 0.3f);
    EXPECT_FLOAT_EQ(EventRankRewardRecordGui::AlphaOf(5, 6, false), 0.8f) << "without a rank every row is alike";
}

}  // namespace
}  // namespace Kelvo
