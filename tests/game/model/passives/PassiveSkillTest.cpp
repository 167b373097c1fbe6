/*
 * Loads hero rosters from JSON and checks what each hero's passive skill reports: its level,
 * prices and description, and whether it acts within a squad. The record's slot "3" holds the
 * skill's bought index, from which the level follows. Squads are passed as ordered lists, and that
 * order matters twice: it breaks ties between equal levels and it names the leader.
 */
#include "game/model/filters/HeroFilters.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/passives/PassiveSkillConditions.h"
#include "game/model/passives/PassiveSkillDefinition.h"

namespace HeroesTests {

TEST_F(HeroesTest, ASkillsLevelAndPricesFollowTheBoughtIndexClampedToItsRows) {
    struct Case {
        int32_t boughtIndex;
        int32_t level;
        int32_t softPrice;
        bool isMaxLevel;
    };
    // The level is the bought index plus one, kept within the skill's three rows: -3 gives level 1
    // and 8 gives level 3. The soft price stays at 900 on the last row, so a price alone does not
    // tell that the skill can go no higher.
    for (const Case& c :
         {Case{-3, 1, 600, false}, Case{1, 2, 900, false}, Case{2, 3, 900, true}, Case{8, 3, 900, true}}) {
        LoadRoster(R"({"Nolan":{"level":4,"slots":{"3":)" + std::to_string(c.boughtIndex) + "}}}");
        const PassiveSkill& skill = HeroOf("Nolan")->passiveSkill();
        EXPECT_EQ(skill.level(), c.level) << c.boughtIndex;
        EXPECT_EQ(skill.softPrice(), c.softPrice) << c.boughtIndex;
        EXPECT_EQ(skill.isMaxLevel(), c.isMaxLevel) << c.boughtIndex;
    }
    // The roster of the loop's last pass is still loaded, with bought index 8 and so skill level
    // 3. The record's level 4 counts from 0, which makes the hero level 5.
    const PassiveSkill& skill = HeroOf("Nolan")->passiveSkill();
    EXPECT_EQ(skill.GetPowerFor(2, 1.5f), 45);
    EXPECT_TRUE(skill.canBeUpgraded()) << "level 3 below the hero's 5";
    EXPECT_FALSE(skill.isLocked());
}

TEST_F(HeroesTest, DescriptionsFormatTheRowsValuesByMechanic) {
    LoadRoster(R"({"Nolan":{"slots":{"3":1}},"Kara":{"slots":{"3":0}}})");
    EXPECT_EQ(HeroOf("Nolan")->passiveSkill().description(), "ID_Steady-description|1.75|30%");
    EXPECT_EQ(HeroOf("Kara")->passiveSkill().description(), "ID_Grit-description|25%");
    EXPECT_EQ(HeroOf("Kara")->passiveSkill().name(), "ID_Grit");
}

/// A squad of heroes whose skills share a mechanic: Kara, Vex and Gray all carry the Grit skill.
class SquadTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        // Bought index 0 puts Kara's skill at level 1, and index 1 puts Vex's and Gray's at level
        // 2, which sets up both a clear loser and a tie.
        LoadRoster(R"({"Kara":{"level":3,"unlck":1,"slots":{"3":0}},"Vex":{"level":3,"unlck":1,"slots":{"3":1}},)"
                   R"("Gray":{"level":3,"unlck":1,"slots":{"3":1}}})");
        kara = HeroOf("Kara");
        vex = HeroOf("Vex");
        gray = HeroOf("Gray");
    }
    /// Gives the shared skill definition a target filter for one element.
    void TargetElement(ElementType element) {
        auto filter = New<HeroElementFilter>();
        filter->elementType = element;
        // The three heroes share one definition, so changing it through Kara changes the skill for
        // Vex and Gray too. The assignment replaces the whole filter list, so a second call does
        // not add to the first.
        const_cast<PassiveSkillDefinition&>(kara->passiveSkill().definition()).targetFilters = {filter};
    }
    Ref<Hero> kara, vex, gray;
};

TEST_F(SquadTest, TheHighestLevelActsAndTheFirstListedWinsATie) {
    const std::vector<Ref<Hero>> squad{kara, vex, gray};
    EXPECT_EQ(kara->passiveSkill().GetState(squad), PassiveSkill::State::Suspended);
    EXPECT_EQ(vex->passiveSkill().GetState(squad), PassiveSkill::State::Active) << "level 2, listed before Gray";
    EXPECT_EQ(gray->passiveSkill().GetState(squad), PassiveSkill::State::Suspended);
    // With Gray listed before Vex the tie goes the other way, though no level has changed.
    EXPECT_EQ(gray->passiveSkill().GetState({gray, kara, vex}), PassiveSkill::State::Active);
}

TEST_F(SquadTest, SkillsThatAffectNobodyAllAct) {
    // The shared skill now affects only Electric heroes, and the squad has none: no two skills overlap.
    TargetElement(ElementType::Electric);
    const std::vector<Ref<Hero>> squad{kara, vex, gray};
    for (const Ref<Hero>& hero : squad) EXPECT_TRUE(hero->passiveSkill().IsActive(squad)) << hero->heroId();
    TargetElement(ElementType::Toxic);
    EXPECT_FALSE(kara->passiveSkill().IsActive(squad)) << "all affect Vex, so the highest level alone acts";
    EXPECT_TRUE(vex->passiveSkill().IsActive(squad));
}

TEST_F(SquadTest, ConditionsOnTheLeaderAndOnCountsOfHeroes) {
    CastByLeaderCondition byLeader;
    EXPECT_TRUE(byLeader.IsActive(kara->passiveSkill(), {kara, vex}));
    EXPECT_FALSE(byLeader.IsActive(kara->passiveSkill(), {vex, kara}));
    // An empty squad has no leader, so the condition fails instead of reading a first hero.
    EXPECT_FALSE(byLeader.IsActive(kara->passiveSkill(), {}));

    auto toxic = New<HeroElementFilter>();
    toxic->elementType = ElementType::Toxic;
    auto requirement = New<TeamHasHeroesCondition::HeroRequirement>();
    requirement->count = 1;
    requirement->filters = {toxic};
    TeamHasHeroesCondition team;
    team.m_Requirements = {requirement};
    EXPECT_TRUE(team.IsActive(kara->passiveSkill(), {kara, vex, gray}));
    EXPECT_FALSE(team.IsActive(kara->passiveSkill(), {kara, gray}));
    // The condition holds a reference to this requirement, so the change reaches it without
    // setting the list again. Kara and Gray include no Toxic hero, and 0 is less than 1.
    requirement->countMatching = TeamHasHeroesCondition::CountMatching::Less;
    EXPECT_TRUE(team.IsActive(kara->passiveSkill(), {kara, gray}));
    EXPECT_TRUE(team.SatisfiesCondition(kara->passiveSkill(), {kara, gray, nullptr}))
        << "a mission's missing wingman is left out";
}

TEST_F(SquadTest, ALockedSkillNeverComplies) {
    LoadRoster(R"({"Kara":{"level":0,"unlck":1}})");
    // kara was fetched in SetUp, before this second load; the check relies on the reload updating
    // that same hero.
    EXPECT_TRUE(kara->passiveSkill().isLocked()) << "level 1 below the unlock level 2";
    EXPECT_EQ(kara->passiveSkill().GetState({kara}), PassiveSkill::State::Inactive);
}

}  // namespace HeroesTests
