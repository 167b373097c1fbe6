#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/heroes/HeroesFixture.h"
#include "game/model/objectives/ObjectiveFixture.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace RosterObjectivesTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// The roster's kinds over the fixture's roster: Nolan (Electric, Agents) unlocked, Kara (Nuclear, the Mercs' one
/// hero), Vex (Toxic, Agents) and Gray (Kinetic Assault, Agents) locked unless a test's records unlock them.
class RosterObjectivesTest : public HeroesTests::HeroesTest {
protected:
    Ref<Objective> Make(const std::string& id, int32_t x, const std::string& y) {
        auto services = New<Engine::Container>();
        services->Bind(aggregator);
        services->Bind(New<GameRewardParsing>());
        services->Bind(manager);
        return ObjectiveFixture::Make(services, id, x, y);
    }
};

TEST_F(RosterObjectivesTest, EachKindReadsItsCountFromTheRosterAFrameAfterItStarts) {
    // Three elements, three classes and both factions unlocked (Agents twice); no Kinetic or Assault hero.
    LoadRoster(R"({"Kara":{"unlck":1},"Vex":{"unlck":1}})");
    struct Case {
        const char* id;
        int32_t x;
        const char* y;
        int32_t counted;
    };
    const std::vector<Case> cases = {
        {"unlockHeroes", 5, "", 3},
        {"unlockHeroesExactElement", 3, "Toxic", 1},
        {"unlockHeroesEachElement", 1, "", 0},  // no Kinetic hero unlocked
        {"unlockHeroesEachClass", 1, "", 0},    // nor an Assault one
        {"unlockHeroesFromFactions", 2, "1", 2},
        {"unlockHeroesFromFactions", 2, "2", 1},
        {"unlockHeroesSomeFactions", 3, "1", 2},  // the most of one faction: the Agents' two
        {"unlockHeroesSomeFactions", 3, "2", 1},  // the second faction's one
        {"unlockHeroesSomeFactions", 3, "9", 0},  // more factions than the roster has
    };
    std::vector<Ref<Objective>> objectives;
    for (const Case& c : cases) objectives.push_back(Make(c.id, c.x, c.y));
    RunFrames(2);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(objectives[i]->current(), cases[i].counted) << cases[i].id << " " << cases[i].y;
    for (const auto& objective : objectives) objective->Dispose();
}

TEST_F(RosterObjectivesTest, ATotalPowerKindCountsOnlyThePowerAnUpgradeAdded) {
    LoadRoster();
    const auto power = Make("objectiveAddTotalHeroPower", 500, "");
    const auto nolan = HeroOf("Nolan");
    ASSERT_TRUE(nolan);
    const int32_t now = nolan->totalPower();
    aggregator->Publish(New<HeroLeveledUpEvent>(nolan, now));
    aggregator->Publish(New<HeroLeveledUpEvent>(nolan, now + 40));
    EXPECT_EQ(power->current(), 0) << "no power gained";
    aggregator->Publish(New<HeroLeveledUpEvent>(nolan, now - 40));
    EXPECT_EQ(power->current(), 40);
    power->Dispose();
}

TEST_F(RosterObjectivesTest, AFactionPowerKindIsDoneOnceEveryHeroOfTheFactionIsUnlockedAtItsTop) {
    // Kara, the Mercs' one hero, stands at her top tier; locked, she could still be unlocked and upgraded.
    for (const auto& [roster, done] :
         {std::pair{R"({"Kara":{"tier":3}})", false}, std::pair{R"({"Kara":{"tier":3,"unlck":1}})", true}}) {
        LoadRoster(roster);
        const auto mercs = Make("objectiveAddFactionHeroPower", 5, "Mercs");
        EXPECT_EQ(mercs->isCompleted(), done) << roster;
        mercs->Dispose();
    }
}

TEST_F(RosterObjectivesTest, AHeroLevelKindCountsUnlockedHeroesAtTheLevelAndNeverALockedOne) {
    LoadRoster(R"({"Nolan":{"level":3},"Vex":{"level":3,"unlck":1},"Gray":{"level":3},"Kara":{"level":2,"unlck":1}})");
    // A record's level counts from 0: level 3 is the fourth.
    const auto levels = Make("heroLevel", 5, "4");
    RunFrames(2);
    EXPECT_EQ(levels->current(), 2) << "Nolan and Vex; Gray is locked and Kara below the level";
    levels->Dispose();
}

}  // namespace RosterObjectivesTests
