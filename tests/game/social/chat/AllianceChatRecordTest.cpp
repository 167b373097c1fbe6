#include <gtest/gtest.h>

#include "game/social/chat/AllianceChatRecord.h"

namespace ChatTests {
using Kelvo::AllianceChatRecord;

// The age text is rebuilt once a second within the hour, once a minute within the day and once an hour beyond:
// two ages share a step exactly when the text would not change between them.
TEST(AllianceChatRecord, TheAgeIsRewrittenInCoarserStepsTheOlderTheMessage) {
    struct Case {
        int64_t a, b;
        bool sameStep;
    };
    const Case cases[] = {
        {3540, 3541, false},                              // 59 minutes: every second
        {7200, 7259, true},                               // two hours: a minute
        {7259, 7260, false},     {172800, 176399, true},  // two days: an hour
        {176399, 176400, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllianceChatRecord::ShownStep(c.a) == AllianceChatRecord::ShownStep(c.b), c.sameStep)
            << c.a << " and " << c.b;
}

}  // namespace ChatTests
