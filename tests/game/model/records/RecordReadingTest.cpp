/*
 * Pins the rules by which JSON text becomes typed records: defaults for missing keys, letter case
 * of keys, map keys, rejected values and members that stay off the wire. Nearly every test goes
 * through Read, then checks fields by name or writes the record back and looks at the JSON. The
 * last test covers the comparison of two start-up offer records. The tests share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/alliances/AllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "game/model/records/progression/DailyTasksDataRaw.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/records/store/CalendarsDataRaw.h"
#include "game/model/records/store/DailyGoldDataRaw.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "game/model/records/store/OfferStartUpDataRaw.h"

namespace RecordTests {

using Engine::JsonSerializer;
using Engine::Ref;

// Reads through Ref<T>, so a JSON value of the wrong kind surfaces as an Engine::JsonError thrown
// from this call, and a good one gives a record the caller can dereference.
template <class T>
Ref<T> Read(const char* json) {
    return JsonSerializer::FromText<Ref<T>>(json);
}

TEST(RecordDefaults, NewRecordsHoldTheirTablesDefaultsAndReadingKeepsThemForMissingKeys) {
    // The second text carries a key no record knows and a null for tx, the key of targetX. Both
    // must leave the record as the empty object does, so targetX stays 1 instead of dropping to 0.
    for (const char* json : {"{}", R"({"unknown":[1,2],"tx":null})"}) {
        auto task = Read<Kelvo::DailyTaskDataRaw>(json);
        EXPECT_EQ(task->predecessor, -1);
        EXPECT_EQ(task->targetX, 1);
        auto tasks = Read<Kelvo::DailyTasksDataRaw>(json);
        // A missing main key leaves a constructed task in place, not a null one; the assertion
        // guards the dereference that follows.
        ASSERT_TRUE(tasks->mainTask);
        EXPECT_EQ(tasks->mainTask->predecessor, -1);
        EXPECT_EQ(Read<Kelvo::CalendarDataRaw>(json)->amountOfFinishedTimes, -1);
        EXPECT_EQ(Read<Kelvo::CalendarDayDataRaw>(json)->claimedIndex, -1);
        EXPECT_EQ(Read<Kelvo::Alliances::TitanDataRaw>(json)->actualHearts, -1);
        EXPECT_TRUE(Read<Kelvo::ArenaBracketDataRaw>(json)->checkPointsRewards.empty());
        EXPECT_TRUE(Read<Kelvo::Alliances::PlayerTitansDataRaw>(json)->titans.empty());
        EXPECT_TRUE(Read<Kelvo::Alliances::PlayerAllianceTasksDataRaw>(json)->tiers.empty());
    }
    // Null gives an absent record.
    EXPECT_FALSE(Read<Kelvo::DailyTasksDataRaw>(R"({"main":null})")->mainTask);
    // An operation's rewards stay absent until named, and an empty list is not an absent one.
    EXPECT_FALSE(Read<Kelvo::OperationDataRaw>("{}")->rewards);
    // Absent rewards are written as an explicit null under r, which keeps them distinct from the
    // empty list read below.
    EXPECT_EQ(JsonSerializer::Write(*Read<Kelvo::OperationDataRaw>("{}")).Find("r")->Dump(), "null");
    auto named = Read<Kelvo::OperationDataRaw>(R"({"r":[]})");
    ASSERT_TRUE(named->rewards);
    EXPECT_TRUE(named->rewards->empty());
}

TEST(RecordReading, KeysAreFoundInAnyLetterCaseButAnExactOneWins) {
    // unlockTimestamp comes in two spellings, and the inexact one comes last. The result must be
    // 9, so a later key that differs in case may not overwrite the exact match.
    auto ops = Read<Kelvo::DailyOpsDataRaw>(R"({"RESETBUYSDONECOUNT":3,"unlockTimestamp":9,"UnlockTimestamp":1})");
    EXPECT_EQ(ops->resetsPurchased, 3);
    EXPECT_EQ(ops->unlockTimestamp, 9);
    // The looser match also holds inside nested records: RL, TYPE and Amount all find their
    // members, and type 6 reads as Hard.
    auto day = Read<Kelvo::CalendarDayDataRaw>(R"({"C":2,"AD":true,"RL":[{"TYPE":6,"Amount":5}]})");
    EXPECT_EQ(day->claimedIndex, 2);
    EXPECT_TRUE(day->canWatchAd);
    ASSERT_EQ(day->rewards.size(), 1u);
    EXPECT_EQ(day->rewards[0]->type, Kelvo::RewardType::Hard);
    EXPECT_EQ(day->rewards[0]->amount, 5);
}

TEST(RecordReading, MapKeysTakeElementNamesOrNumbersAndTitansTheirRarityNumber) {
    // Element keys may be names or numbers, mixed in one object: "3" lands on Magnetic. Mission
    // keys are plain numbers.
    auto ops =
        Read<Kelvo::DailyOpsDataRaw>(R"({"dailyWins":{"Kinetic":2,"3":4},"dailyOpsData":{"12":{"stars":[1,3]}}})");
    EXPECT_EQ(ops->dailyWins.at(Kelvo::ElementType::Kinetic), 2);
    EXPECT_EQ(ops->dailyWins.at(Kelvo::ElementType::Magnetic), 4);
    EXPECT_EQ(ops->missionData.at(12)->challenges, (std::vector<int32_t>{1, 3}));
    // Writing uses the element name whichever form was read, so "3" comes back as "Magnetic".
    EXPECT_EQ(JsonSerializer::Write(*ops).Find("dailyWins")->Dump(), R"({"Kinetic":2,"Magnetic":4})");

    auto titans = Read<Kelvo::Alliances::TitansDataRaw>(R"({"titans":{"0":{"actualIntel":5},"2":{}}})");
    EXPECT_EQ(titans->titans.at(0)->actualIntel, 5);
    // Titan 2 was given as an empty object, so it exists and its hearts keep the default of -1.
    EXPECT_EQ(titans->titans.at(2)->actualHearts, -1);
    EXPECT_EQ(JsonSerializer::Write(*titans).Find("titans")->members().at(1).key, "2");
}

TEST(RecordReading, AValueOfTheWrongKindOrRangeFailsTheWholeRecord) {
    // In order: digits inside a string, one more than the largest 32-bit integer, a fraction in a
    // list of integers, an object where a list belongs, and a list where the record belongs. None
    // is converted or clamped.
    const char* bad[] = {
        R"({"days":"3"})", R"({"gold":2147483648})", R"({"claimed":[1,2.5]})", R"({"claimed":{"1":true}})", R"([])",
    };
    for (const char* json : bad) EXPECT_THROW(Read<Kelvo::DailyGoldDataRaw>(json), Engine::JsonError) << json;
    EXPECT_THROW(Read<Kelvo::DailyOpsDataRaw>(R"({"dailyWins":{"Fire":1}})"), Engine::JsonError);
    // A rarity too wide for its key would otherwise land on rarity 0.
    EXPECT_THROW(Read<Kelvo::Alliances::TitansDataRaw>(R"({"titans":{"4294967296":{}}})"), Engine::JsonError);
}

TEST(RecordReading, ClaimedDaysAreASetAndTheTaskTierRewardsAreAnId) {
    // The repeated 4 collapses, leaving two claimed days.
    auto gold = Read<Kelvo::DailyGoldDataRaw>(R"({"days":30,"claimed":[4,1,4]})");
    EXPECT_EQ(gold->claimed, (std::set<int32_t>{1, 4}));
    // Here r is a plain string, while under the same key an operation holds a list of rewards.
    auto tier = Read<Kelvo::Alliances::AllianceTasksTierDefinition>(R"({"th":10,"p":3,"r":"allianceTier2"})");
    EXPECT_EQ(tier->rewards, "allianceTier2");
}

TEST(RecordReading, ClientOnlyMembersNeitherReadNorWritten) {
    // The boss damage is too large for 32 bits, so it also shows that the member is wider than
    // that.
    auto row = Read<Kelvo::HolidayArenaLeaderBoardItemDataRaw>(R"({"updateTime":99,"s":7,"s2":12345678901})");
    EXPECT_EQ(row->updateTime, 0);
    EXPECT_EQ(row->wave, 7);
    EXPECT_EQ(row->bossDamage, 12345678901);
    // A nonzero value is set first, so a writer that merely skipped default values would still be
    // caught.
    row->updateTime = 5;
    EXPECT_FALSE(JsonSerializer::Write(*row).Contains("updateTime"));

    // An event-cycle slot has no bought marker: it follows from its purchases and limit alone.
    auto slot = Read<Kelvo::EventCycleStoreItemRaw>(R"({"bought":true,"p":1,"n":1,"costH":20,"tokens":5})");
    EXPECT_FALSE(JsonSerializer::Write(*slot).Contains("bought"));
    EXPECT_EQ(slot->purchases, slot->maxPurchases);
    EXPECT_EQ(slot->tokens, 5);
}

// CompareTo answers true for equal records; it is not a three-way comparison where zero means
// equal.
TEST(OfferStartUpDataRaw, ComparesPointerOffersAndHistoryInOrder) {
    const char* base = R"({"p":"a","offers":["a","b"],"history":[{"oId":"a","endTime":30}]})";
    auto first = Read<Kelvo::OfferStartUpDataRaw>(base);
    struct Case {
        const char* json;
        bool same;
    };
    // After the identical text, each case changes one thing: offer order, pointer, an end time by
    // one second, the history, then the number of offers. The shorter list is a prefix of the
    // first one, so comparing just the shared entries would not be enough.
    for (const Case& c : {
             Case{base, true},
             Case{R"({"p":"a","offers":["b","a"],"history":[{"oId":"a","endTime":30}]})", false},
             Case{R"({"p":"b","offers":["a","b"],"history":[{"oId":"a","endTime":30}]})", false},
             Case{R"({"p":"a","offers":["a","b"],"history":[{"oId":"a","endTime":31}]})", false},
             Case{R"({"p":"a","offers":["a","b"],"history":[]})", false},
             Case{R"({"p":"a","offers":["a"],"history":[{"oId":"a","endTime":30}]})", false},
         }) {
        EXPECT_EQ(first->CompareTo(*Read<Kelvo::OfferStartUpDataRaw>(c.json)), c.same) << c.json;
    }
}

}  // namespace RecordTests
