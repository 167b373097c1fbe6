/*
 * Checks the regeneration arithmetic alone, with a record, a cap, a period and a time passed in as
 * plain numbers. Reading computes the points from the record without storing them, while rebasing
 * writes the result back into it.
 */
#include <gtest/gtest.h>

#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/skillpoints/SkillPointsRegeneration.h"

namespace SkillPointsTests {
using Kelvo::HeroSkillPointsDataRaw;
using Kelvo::SkillPointsRegeneration;

constexpr int64_t kPeriod = 600;

HeroSkillPointsDataRaw Record(int32_t amount, int64_t next) {
    HeroSkillPointsDataRaw record;
    record.amount = amount;
    record.next = next;
    return record;
}

TEST(SkillPointsRegeneration, PointsGrowOnePerPeriodUpToTheCap) {
    struct Case {
        int32_t amount;
        int64_t next;
        int64_t now;
        int32_t points;
        int64_t tillNext;
    };
    // Next point due at 10600: the last stored point was counted from 10000.
    for (const Case& c : {Case{2, 10600, 10000, 2, 600}, Case{2, 10600, 10599, 2, 1}, Case{2, 10600, 10600, 3, 600},
                          Case{2, 10600, 11900, 5, 500}, Case{2, 10600, 99999, 10, 600},
                          Case{14, 10600, 99999, 14, 600}, Case{2, 0, 5000, 10, 600}, Case{2, 10600, 9000, 2, 400}}) {
        // With 2 points at 11900, those due at 10600, 11200 and 11800 give 5, and the next comes
        // at 12400, 500 away. At 9000, before the counted period began, no point is lost and the
        // wait of 1600 is reduced by whole periods to 400.
        const HeroSkillPointsDataRaw record = Record(c.amount, c.next);
        SkillPointsRegeneration points(record, 10, kPeriod, c.now);
        EXPECT_EQ(points.skillPoints(), c.points) << c.amount << " at " << c.now;
        EXPECT_EQ(points.remainingTimeTillNextSkillPoint(), c.tillNext) << c.amount << " at " << c.now;
    }
}

TEST(SkillPointsRegeneration, AFullRechargeFromNothingTakesTheCapsPeriodsLessTheElapsedPart) {
    const HeroSkillPointsDataRaw record = Record(0, 10600);
    SkillPointsRegeneration points(record, 10, kPeriod, 10100);
    // Ten points are missing: the first is 500 away and the other nine take 5400, which makes
    // 5900.
    EXPECT_EQ(points.remainingTimeToFullRecharge(), 6000 - 100);
}

TEST(SkillPointsRegeneration, RebasingKeepsThePartOfThePeriodAlreadyElapsed) {
    HeroSkillPointsDataRaw record = Record(2, 10600);
    // The point due at 10600 is stored, and the next time moves on one period to 11200, not to
    // 11600.
    SkillPointsRegeneration::Rebase(record, 10, kPeriod, 11000);
    EXPECT_EQ(record.amount, 3);
    EXPECT_EQ(record.next, 11200);

    record = Record(12, 10600);
    SkillPointsRegeneration::Rebase(record, 10, kPeriod, 11000);
    EXPECT_EQ(record.next, 11600) << "at the cap a full period starts from the change";
}

}  // namespace SkillPointsTests
