/*
 * Checks which nanobots a plan spends to level up a hero, how much experience it may give, when it
 * counts as wasteful, and how owned counts are kept. Heroes are plain level records with a size
 * function, so no roster is needed. The planner reports through the `used` count of the entries it
 * returns, and the waste checks read the same count from a plan that the test fills by hand.
 */
#include <gtest/gtest.h>

#include "game/model/data/core/NanobotsData.h"
#include "game/model/nanobots/NanobotPlan.h"

namespace NanobotPlanTests {
using namespace Kelvo;

/// A hero at level 1 of 10 with no experience, whose first level takes 100 and the next `nextSize`.
NanobotHeroLevels Hero(int32_t nextSize, int32_t level = 1, int32_t maxLevel = 10) {
    NanobotHeroLevels hero;
    hero.level = level;
    hero.maxLevel = maxLevel;
    // The player's level starts at the hero's maximum, so it holds the hero back only where a test
    // lowers it.
    hero.playerLevel = maxLevel;
    // Both numbers are captured by value because the function outlives this call inside the
    // returned hero.
    hero.levelSize = [nextSize, level](int32_t at) { return at == level ? 100 : nextSize; };
    return hero;
}

/// Five of 30 experience and one of 150.
NanobotPlan::Plan Stock() { return {NanobotHelp(30, 5, Nanobot::Id1), NanobotHelp(150, 1, Nanobot::Id2)}; }

TEST(NanobotPlan, BothModesAimAtTheNextLevelWithinTheirCap) {
    struct Case {
        const char* what;
        NanobotHeroLevels hero;
        NanobotPlan::Plan owned;
        bool byOneLevel;
        std::vector<std::pair<Nanobot, int32_t>> plan;
    };
    // With sizes 100 and 50 the cap is 150, which one Id2 meets exactly. With 40 the cap is 140,
    // so Id2 no longer fits and four Id1 give 120. Three Id1 give only 90 of the 100 needed, and a
    // plan that cannot reach the next level is empty rather than partial.
    const std::vector<Case> cases = {
        {"one level starts from the strongest kind", Hero(50), Stock(), true, {{Nanobot::Id2, 1}}},
        {"the other mode starts from the weakest", Hero(50), Stock(), false, {{Nanobot::Id1, 4}}},
        {"the strongest would pass the level after next", Hero(40), Stock(), true, {{Nanobot::Id1, 4}}},
        {"too few to level up", Hero(50), {NanobotHelp(30, 3, Nanobot::Id1)}, false, {}},
        {"none owned", Hero(50), {}, false, {}},
        {"a hero at its maximum level", Hero(50, 10, 10), Stock(), false, {}},
        {"a kind without experience is never used", Hero(50), {NanobotHelp(0, 9, Nanobot::Id3)}, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<Nanobot, int32_t>> plan;
        for (const NanobotHelp& entry : NanobotPlan::ToLevelHero(c.hero, c.owned, c.byOneLevel))
            plan.emplace_back(entry.id(), entry.used);
        EXPECT_EQ(plan, c.plan) << c.what;
    }
}

TEST(NanobotPlan, TheCapStopsAtTheLevelAfterNextOrTheMaximumLevel) {
    EXPECT_EQ(NanobotPlan::GetMaxXpForHero(Hero(50), true), 150);
    EXPECT_EQ(NanobotPlan::GetMaxXpForHero(Hero(50, 1, 4), false), 100 + 50 + 50);
    EXPECT_EQ(NanobotPlan::GetMaxXpForHero(Hero(50, 3, 4), true), 100);
    // With a single level left this mode has no real cap: the result is the largest int32_t. Code
    // that adds to it must mind the overflow.
    EXPECT_EQ(NanobotPlan::GetMaxXpForHero(Hero(50, 3, 4), false), 2147483647);
}

TEST(NanobotPlan, WasteAndPartialUseFollowThePlayersLevel) {
    // The player's level holds the hero at level 1: it takes 99 more.
    NanobotHeroLevels held = Hero(50);
    held.playerLevel = 1;
    NanobotPlan::Plan plan = {NanobotHelp(66, 3, Nanobot::Id1)};
    plan[0].used = 3;
    EXPECT_EQ(NanobotPlan::Waste(plan, held), 198 - 99);
    EXPECT_FALSE(NanobotPlan::WillAnyBeWasted(plan, held));  // exactly half of 198 is lost
    // Four give 264, of which 165 are lost. That is more than half, and only then is the plan
    // reported as wasteful.
    plan[0].used = 4;
    EXPECT_TRUE(NanobotPlan::WillAnyBeWasted(plan, held));

    held.experience = 98;
    // At 98 of the 99 allowed, 1 experience still fits and that is too little for a partial use.
    // At 97, 2 fit and it is allowed.
    EXPECT_FALSE(NanobotsData::CanUsePartOfNanobot(held));
    held.experience = 97;
    EXPECT_TRUE(NanobotsData::CanUsePartOfNanobot(held));
    EXPECT_TRUE(NanobotsData::CanUsePartOfNanobot(Hero(50)));
}

TEST(NanobotsData, CountsComeFromTheMapAndWinsRaiseTheirEvent) {
    auto data = Engine::New<NanobotsData>();
    EXPECT_FALSE(data->hasAnyNanobots());
    EXPECT_EQ(data->GetNanobotCount(Nanobot::Id2), 0);
    std::vector<std::pair<std::string, int32_t>> added;
    data->NanobotAdd.Add(data.get(), [&](const std::string& id, int32_t count) { added.emplace_back(id, count); });
    data->Add("nanobot2", 3);
    data->Add("nanobot2", 2);
    EXPECT_TRUE(data->hasAnyNanobots());
    EXPECT_EQ(data->GetNanobotCount(Nanobot::Id2), 5);
    // Both wins went to the same kind, so the count is summed to 5 while the event is raised once
    // for each win.
    EXPECT_EQ(added.size(), 2u);
    // Without the table every kind gives nothing.
    EXPECT_EQ(data->GetXpReward(Nanobot::Id2), 0);
}

}  // namespace NanobotPlanTests
