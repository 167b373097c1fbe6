/*
 * Plays one account through the mysterious calendar: opening it, rolling rewards, claiming one and
 * moving on to later days. Rolls are plain requests while claims go as batched commands, and the
 * results are read back from the player data. Tutorial and mission progress is written straight
 * into the player's sections, so a test can choose which condition is still missing. The wallet
 * checks rely on the seeded rolls, because a reward of energy does not show in the balances
 * compared here.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "game/model/records/core/Enums.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace MysteriousCalendarEndpointsTests {
using namespace Kelvo::Local;
using Engine::Json;

/// One player's mysterious calendar: the run, the day's rolls and the claim of one rolled reward.
class MysteriousCalendarEndpointsTest : public LocalServerFixture {
protected:
    /// Seeded rolls: unseeded, about one run in thirty rolls three energy refills and leaves no wallet slot.
    void Configure(GameServerSettings& settings) override { settings.rollSeed = 41; }
    /// A new account, past the menu tutorials and the mission that opens the calendar unless asked otherwise.
    void SignUp(bool tutorialsDone = true, bool opened = true) {
        // The player id has to be fetched before the sections are written, since both writers
        // below use it as their key.
        token = SignIn("ann");
        player = PlayerData().Find("playerId")->AsString();
        if (tutorialsDone) EndMenuTutorials();
        if (opened) WinOpeningMission();
    }
    void WinOpeningMission() {
        // Writes the section as though the mission had been won, so no battle has to be played.
        server->Operate([&](GameDatabase& database) {
            PlayerSections::Write(database, player, "missions", Json::Parse(R"({"missions":{"12":{"n":[1,1,1]}}})"));
        });
    }
    void EndMenuTutorials() {
        server->Operate([&](GameDatabase& database) {
            PlayerSections::Write(database, player, "tutorial", Json::Parse(R"({"tuts": {"mainDailyTasks": true}})"));
        });
    }
    Json PlayerData() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    Json Calendar() { return *PlayerData().Find("mysteriousCalendarData"); }
    Json Roll() { return Post("rollmysteriouscalendar", {{"token", token}}); }
    // The counter gives each claim a batch id of its own, c1, then c2, so a second claim is a new
    // command and not a resend of the first batch.
    int64_t Claim(int index) {
        return SendCommand(token, "c" + std::to_string(++batches), "claimmysteriouscalendarreward",
                           Fields({{"id", std::to_string(index)}}));
    }
    static int64_t Id(const Json& reply) { return reply.Find("id")->AsInt(); }
    /// The wallet's balance that a reward of soft currency or gold adds to.
    static int64_t Balance(const Json& data, int64_t type) {
        return data.Find("wallet")
            ->Find(type == static_cast<int64_t>(Kelvo::RewardType::Soft) ? "soft" : "hard")
            ->AsInt();
    }
    /// The first rolled slot that pays into the wallet (energy refills on its own, so it would blur the count).
    static size_t WalletSlot(const Json& rolled) {
        const Json& rewards = *rolled.Find("rewards");
        for (size_t i = 0; i < rewards.size(); ++i)
            if (rewards[i].Find("reward")->Find("type")->AsInt() != static_cast<int64_t>(Kelvo::RewardType::Energy))
                return i;
        // Also reached when all the slots hold energy, so slot 0 does not by itself mean that a
        // wallet reward was found.
        return 0;
    }

    std::string token, player;
    int batches = 0;
};

// The same account is asked before and after the tutorials end with no clock move between, so the
// run starts with the next player-data request and not on the next day.
TEST_F(MysteriousCalendarEndpointsTest, NoRunBeforeTheMenuTutorialsEndThenOneOnTheFirstDay) {
    SignUp(false);
    EXPECT_EQ(Calendar().Find("dayIndex")->AsInt(), -1);
    EXPECT_EQ(Id(Roll()), ResultCode::BadRequest);
    EndMenuTutorials();
    const Json calendar = Calendar();
    EXPECT_EQ(calendar.Find("dayIndex")->AsInt(), 0);
    EXPECT_EQ(calendar.Find("rarityDays")->size(), 7u);
    EXPECT_EQ((*calendar.Find("rarityDays"))[6].AsInt(), 2) << "the last day is epic";
}

// The run and the right to roll are separate: the day index is already 0 while rolls are still
// refused.
TEST_F(MysteriousCalendarEndpointsTest, NoRollBeforeTheMissionThatOpensTheCalendarIsWon) {
    SignUp(true, false);
    EXPECT_EQ(Calendar().Find("dayIndex")->AsInt(), 0) << "the run goes on meanwhile";
    EXPECT_EQ(Id(Roll()), ResultCode::BadRequest);
    WinOpeningMission();
    EXPECT_EQ(Id(Roll()), ResultCode::Success);
}

TEST_F(MysteriousCalendarEndpointsTest, RollsWithinTheDaysLimitAndPaysTheChosenRewardOnce) {
    SignUp();
    ASSERT_EQ(Calendar().Find("dayIndex")->AsInt(), 0);
    Json rolled;
    for (int roll = 0; roll < 5; ++roll) {
        // Each roll overwrites the last, as the claim below is paid from the most recent one.
        rolled = Roll();
        ASSERT_EQ(Id(rolled), ResultCode::Success) << roll;
        ASSERT_EQ(rolled.Find("rewards")->size(), 3u);
    }
    EXPECT_EQ(Id(Roll()), ResultCode::BadRequest) << "five rolls a day";
    EXPECT_EQ(Calendar().Find("rollsToday")->AsInt(), 5);
    const size_t slot = WalletSlot(rolled);
    const Json& chosen = *(*rolled.Find("rewards"))[slot].Find("reward");
    ASSERT_NE(chosen.Find("type")->AsInt(), static_cast<int64_t>(Kelvo::RewardType::Energy)) << "the seed's roll";
    const int64_t type = chosen.Find("type")->AsInt();
    const int64_t before = Balance(PlayerData(), type);
    // A roll has three slots, 0 to 2, so 7 is out of range. The refusal must not use up the day's
    // claim, which the next line makes.
    EXPECT_EQ(Claim(7), ResultCode::BadRequest) << "no such slot";
    EXPECT_EQ(Claim(static_cast<int>(slot)), ResultCode::Success);
    // Picks a different slot that exists, for example 0 after slot 2, so it is the claimed day and
    // not the index that stops a second payment.
    EXPECT_EQ(Claim(static_cast<int>((slot + 1) % 3)), ResultCode::Success) << "the day is claimed: nothing more";
    const Json data = PlayerData();
    EXPECT_EQ(Balance(data, type), before + chosen.Find("amount")->AsInt());
    const Json& calendar = *data.Find("mysteriousCalendarData");
    EXPECT_TRUE(calendar.Find("dayClaimed")->AsBool());
    EXPECT_EQ(calendar.Find("claimedRewards")->size(), 1u);
    EXPECT_EQ(Id(Roll()), ResultCode::BadRequest) << "no roll once claimed";
}

TEST_F(MysteriousCalendarEndpointsTest, TheRunMovesOnDailyLeavesMissedDaysEmptyAndStartsAgainAfterTheSeventh) {
    SignUp();
    ASSERT_EQ(Id(Roll()), ResultCode::Success);
    ASSERT_EQ(Claim(0), ResultCode::Success);
    // This calendar moves with the days elapsed: from index 0, two days without a request lead to
    // index 2.
    server->AddSeconds(2 * PlayerClock::kDay);
    Json calendar = Calendar();
    EXPECT_EQ(calendar.Find("dayIndex")->AsInt(), 2);
    EXPECT_FALSE(calendar.Find("dayClaimed")->AsBool());
    EXPECT_EQ(calendar.Find("rollsToday")->AsInt(), 0);
    // The list holds an entry for each day gone by: day 0 with its claimed reward and day 1 as
    // null. The null keeps later entries at their own day's position.
    ASSERT_EQ(calendar.Find("claimedRewards")->size(), 2u);
    EXPECT_EQ((*calendar.Find("claimedRewards"))[1].kind(), Engine::JsonKind::Null) << "the missed day";
    // Today's rewards are at least the day's rarity.
    const Json rolled = Roll();
    const int64_t rarity = (*calendar.Find("rarityDays"))[2].AsInt();
    for (const Json& reward : rolled.Find("rewards")->items()) {
        EXPECT_GE(reward.Find("rarity")->AsInt(), rarity);
    }
    // Index 2 plus five days would be 7, one past the last index 6, so a new run begins at 0 with
    // an empty list.
    server->AddSeconds(5 * PlayerClock::kDay);
    calendar = Calendar();
    EXPECT_EQ(calendar.Find("dayIndex")->AsInt(), 0) << "a new run";
    EXPECT_EQ(calendar.Find("claimedRewards")->size(), 0u);
}

// No request comes between the clock move and the claim, so the claim itself is the first thing to
// meet the new day.
TEST_F(MysteriousCalendarEndpointsTest, AClaimSentBeforeMidnightThatArrivesAfterItTakesYesterdaysRollOnce) {
    SignUp();
    const Json rolled = Roll();
    ASSERT_EQ(Id(rolled), ResultCode::Success);
    const size_t slot = WalletSlot(rolled);
    const Json& chosen = *(*rolled.Find("rewards"))[slot].Find("reward");
    ASSERT_NE(chosen.Find("type")->AsInt(), static_cast<int64_t>(Kelvo::RewardType::Energy)) << "the seed's roll";
    const int64_t type = chosen.Find("type")->AsInt();
    // The balance is read before midnight, so the later difference is the claimed reward and
    // nothing else.
    const int64_t before = Balance(PlayerData(), type);
    server->AddSeconds(PlayerClock::kDay);

    EXPECT_EQ(Claim(static_cast<int>(slot)), ResultCode::Success) << "yesterday's roll is still claimable";
    EXPECT_EQ(Claim(static_cast<int>(slot)), ResultCode::Success) << "once";
    Json data = PlayerData();
    EXPECT_EQ(Balance(data, type), before + chosen.Find("amount")->AsInt());
    const Json& calendar = *data.Find("mysteriousCalendarData");
    EXPECT_EQ(calendar.Find("dayIndex")->AsInt(), 1);
    EXPECT_FALSE(calendar.Find("dayClaimed")->AsBool()) << "today stays open";
    // Yesterday's entry holds the reward and not the null of a missed day, so the late claim was
    // written to the day of its roll.
    ASSERT_EQ(calendar.Find("claimedRewards")->size(), 1u);
    EXPECT_EQ((*calendar.Find("claimedRewards"))[0].Find("reward")->Find("amount")->AsInt(),
              chosen.Find("amount")->AsInt());

    // Today's own roll and claim go on as ever; a day later, yesterday's claimed roll is not offered again.
    ASSERT_EQ(Id(Roll()), ResultCode::Success);
    EXPECT_EQ(Claim(0), ResultCode::Success);
    server->AddSeconds(2 * PlayerClock::kDay);
    // This roll was made on day index 1 and the calendar now stands at 3, so the one day in which
    // a late claim is accepted has passed.
    EXPECT_EQ(Claim(0), ResultCode::BadRequest) << "a roll two days old is gone";
}

}  // namespace MysteriousCalendarEndpointsTests
