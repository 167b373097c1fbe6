#include <gtest/gtest.h>

#include "game/social/alliances/manage/JoinRequestGuiRecord.h"

namespace AllianceTests {
using Kelvo::JoinRequestGuiRecord;

// The expiry text is rewritten once a second within the last hour, once a minute within the last day, and once an
// hour before that: two times share a step exactly when the text would not change between them.
TEST(JoinRequestGuiRecord, TheExpiryIsRewrittenInCoarserStepsTheFurtherItIs) {
    struct Case {
        int64_t a, b;
        bool sameStep;
    };
    const Case cases[] = {
        {3600, 3599, false},                           // the last hour: every second
        {3601, 3659, true},                            // within the day: a minute
        {3659, 3660, false},   {86400, 86340, false},  // the last minute of the day still counts in minutes
        {86401, 89999, true},                          // beyond the day: an hour
        {89999, 90000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinRequestGuiRecord::TimeStep(c.a) == JoinRequestGuiRecord::TimeStep(c.b), c.sameStep)
            << c.a << " and " << c.b;
}

}  // namespace AllianceTests
