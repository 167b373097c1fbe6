/*
 * Reads player records from JSON or creates them in code, then checks the values they derive and
 * what they hold after a change. Two conventions run through the hero tests: levels and slot
 * indexes are stored from 0 while callers speak of levels from 1, and slots are a sparse map under
 * text keys. The last test runs one body over two record types through their common objective
 * interface.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"
#include "game/model/records/core/DuplicateKeyError.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"

namespace RecordTests {

using Kelvo::HeroDataRaw;
using Slots = std::map<std::string, int32_t>;

TEST(HeroDataRaw, SlotsAbsentFromTheRecordCountAsZeroAndIncreaseFromThere) {
    auto hero = Engine::JsonSerializer::FromText<Engine::Ref<HeroDataRaw>>(R"({"level":2,"xp":40})");
    // The stored 2 is the third level; SetLevel further down takes the number from 1 and stores
    // one less.
    EXPECT_EQ(hero->levelNumber(), 3);
    EXPECT_EQ(hero->experience, 40);
    for (int32_t index : {hero->boughIndexWeapon(), hero->boughIndexArmor(), hero->boughIndexAbility(),
                          hero->boughIndexPassiveSkill(), hero->boughIndexAscension()})
        EXPECT_EQ(index, HeroDataRaw::DEFAULT_INDEX);
    EXPECT_EQ(hero->IncreaseSlotIndex(HeroDataRaw::ARMOR_SLOT), 1);
    EXPECT_EQ(hero->IncreaseSlotIndex(HeroDataRaw::ARMOR_SLOT), 2);
    EXPECT_EQ(hero->IncreasePassiveSkillIndex(), 1);
    // Reading the five indexes added no entries: the map holds just the two slots that were
    // increased. Armor is under "1" and the passive skill under "3".
    EXPECT_EQ(hero->slots, (Slots{{"1", 2}, {"3", 1}}));
    EXPECT_EQ(hero->boughIndexArmor(), 2);

    hero->SetLevel(1);
    EXPECT_EQ(hero->levelIndex, 0);
    EXPECT_EQ(hero->levelNumber(), 1);
}

TEST(HeroDataRaw, UnlockedByTimeOrByTheOlderFlag) {
    struct Case {
        const char* json;
        bool unlocked;
    };
    // A time of 0 does not unlock by itself, but the older flag still does. The last case shows
    // that keys are matched without regard to case.
    for (const Case& c : {Case{R"({})", false}, Case{R"({"unlck":1700000000})", true},
                          Case{R"({"unlck":0,"unlocked":true})", true}, Case{R"({"UNLCK":5})", true}}) {
        EXPECT_EQ(Engine::JsonSerializer::FromText<Engine::Ref<HeroDataRaw>>(c.json)->isUnlocked(), c.unlocked)
            << c.json;
    }
}

TEST(HeroDataRaw, AHeroFromARewardGetsItsLevelAndFourSlots) {
    auto hero = HeroDataRaw::CreateNewData();
    EXPECT_EQ(hero->power, -1);
    // The level and the four slot numbers count from 1 and are each stored one lower: level 5
    // becomes index 4, and 3, 2, 1, 1 become 2, 1, 0, 0.
    hero->UpgradeHeroFromReward(5, 3, 2, 1, 1);
    EXPECT_EQ(hero->levelIndex, 4);
    EXPECT_EQ(hero->slots, (Slots{{"0", 2}, {"1", 1}, {"2", 0}, {"3", 0}}));

    // A slot it holds already fails the upgrade; the slots set before it stay.
    auto held = HeroDataRaw::CreateNewData();
    held->slots["2"] = 7;
    // Slots are filled in key order. "0" and "1" get 4 - 1 = 3, then "2" is found taken and the
    // call throws, so "3" is not written and the held 7 is kept. A caller that catches the error
    // has a partly upgraded hero.
    EXPECT_THROW(held->UpgradeHeroFromReward(2, 4, 4, 4, 4), Kelvo::DuplicateKeyError);
    EXPECT_EQ(held->slots, (Slots{{"0", 3}, {"1", 3}, {"2", 7}}));
}

TEST(HeroesDataRaw, AddsNewHeroesOnlyUnderNewIds) {
    Kelvo::HeroesDataRaw roster;
    roster.AddHero("Gray");
    auto gray = roster.heroes.at("Gray");
    EXPECT_EQ(gray->power, -1);
    EXPECT_FALSE(gray->isUnlocked());
    EXPECT_THROW(roster.AddHero("Gray"), Kelvo::DuplicateKeyError);
    // The refused call leaves the very same record in place, not a fresh one.
    EXPECT_EQ(roster.heroes.at("Gray"), gray);
}

TEST(DarkZoneMissionRaw, IsCompletedOnceItHasAnEndTime) {
    // Any end time other than 0 counts, a negative one included; an absent one reads as 0.
    for (auto [json, completed] : {std::pair{R"({"eT":0})", false}, std::pair{R"({"eT":1})", true},
                                   std::pair{R"({"eT":-1})", true}, std::pair{R"({})", false}})
        EXPECT_EQ(Engine::JsonSerializer::FromText<Engine::Ref<Kelvo::DarkZoneMissionRaw>>(json)->isCompleted(),
                  completed);
}

/// Operation objectives and alliance tasks answer as the same counted objective over their own short keys.
template <class T>
class ObjectiveTest : public ::testing::Test {};
using ObjectiveRecords = ::testing::Types<Kelvo::ObjectiveDataRaw, Kelvo::Alliances::PlayerAllianceTaskDataRaw>;
TYPED_TEST_SUITE(ObjectiveTest, ObjectiveRecords);

TYPED_TEST(ObjectiveTest, ReadsAndWritesThroughTheObjectiveInterface) {
    auto record = Engine::JsonSerializer::FromText<Engine::Ref<TypeParam>>(
        R"({"id":"kills","x":30,"y":"Toxic","c":false,"val":12,"r":[{"type":1,"amount":200}]})");
    // Changes go through the interface while the write below starts from the concrete record,
    // which proves that both work on the same fields.
    Kelvo::IObjectiveData& objective = *record;
    EXPECT_EQ(objective.targetX(), 30);
    EXPECT_EQ(objective.targetY(), "Toxic");
    EXPECT_EQ(objective.current(), 12);
    ASSERT_EQ(objective.rewards().size(), 1u);
    EXPECT_EQ(objective.rewards()[0]->amount, 200);
    objective.SetCurrent(30);
    objective.SetClaimed(true);
    const Engine::Json written = Engine::JsonSerializer::Write(*record);
    EXPECT_EQ(written.Find("val")->AsInt(), 30);
    EXPECT_TRUE(written.Find("c")->AsBool());
}

}  // namespace RecordTests
