/*
 * Drives the login calendar through the local server's player-data and claim requests, and checks
 * what each claim pays and which day stands open. A test signs in, moves the server's clock with
 * AddSeconds and then asks for player data, because that request brings the calendar to the new
 * day. Wallet checks compare against the balance read at the start, so they hold whatever a new
 * account begins with. Claims that are late, repeated or early are told apart by the result code
 * together with the wallet, since a repeat that pays nothing still answers Success.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"

namespace ClaimCalendarRewardTests {
using namespace Kelvo::Local;
using Engine::Json;

constexpr int64_t kDay = 24 * 60 * 60;

class ClaimCalendarRewardTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    Json PlayerData() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    // The reference points into the reply passed in, so that reply must outlive it.
    // Calendar(PlayerData()) works inside one expression because the temporary lives until the
    // expression ends.
    static const Json& Calendar(const Json& data) { return *data.Find("calendars")->Find("calendars")->Find("login"); }
    static const Json& Day(const Json& data, int index) {
        return (*Calendar(data).Find("days"))[static_cast<size_t>(index)];
    }
    static int64_t Wallet(const Json& data, const char* key) { return data.Find("wallet")->Find(key)->AsInt(); }
    // All values travel as form text, so the flag is the word True or False and the day is a
    // decimal string. The defaults make a plain claim on the login calendar.
    Json Claim(const std::string& day, const std::string& watchedAd = "False", const std::string& calendar = "login") {
        return Post("claimcalendarreward", {{"token", token},
                                            {"calendarId", calendar},
                                            {"dayIndex", day},
                                            {"rewardIndex", "0"},
                                            {"watchedAd", watchedAd}});
    }
    static int64_t Code(const Json& reply) { return reply.Find("id")->AsInt(); }

    std::string token;
};

// The refused claims come before the good one, so the exact wallet check after it also proves that
// they paid nothing.
TEST_F(ClaimCalendarRewardTest, TodaysDayIsCreditedOnceFromTheServersOwnRewardAndOnlyToday) {
    const Json data = PlayerData();
    EXPECT_EQ(Calendar(data).Find("currentDayIndex")->AsInt(), 0);
    EXPECT_EQ(Calendar(data).Find("days")->size(), 7u);
    // The expected amount is read from the server's reply, so the test keeps working when the
    // reward sheet changes.
    const int64_t reward = (*Day(data, 0).Find("rl"))[0].Find("amount")->AsInt();
    EXPECT_TRUE(Day(data, 0).Find("ad")->AsBool()) << "the opened day offers its ad, so the client can show it";
    const int64_t soft = Wallet(data, "soft");

    EXPECT_EQ(Code(Claim("1")), ResultCode::BadRequest) << "tomorrow's day";
    EXPECT_EQ(Code(Claim("0", "False", "other")), ResultCode::BadRequest);
    EXPECT_EQ(Code(Claim("0", "True")), ResultCode::BadRequest) << "no ad before the claim";
    EXPECT_EQ(Code(Claim("0")), ResultCode::Success);
    EXPECT_EQ(Code(Claim("0")), ResultCode::Success) << "a second claim grants nothing";
    const Json claimed = PlayerData();
    EXPECT_EQ(Wallet(claimed, "soft"), soft + reward);
    EXPECT_EQ(Day(claimed, 0).Find("c")->AsInt(), 0);

    // The ad doubles the claimed reward once.
    EXPECT_EQ(Code(Claim("0", "True")), ResultCode::Success);
    // With a reward of 100, the claim leaves soft + 100, the first ad claim soft + 200, and this
    // refused one must not make it 300.
    EXPECT_EQ(Code(Claim("0", "True")), ResultCode::BadRequest);
    EXPECT_EQ(Wallet(PlayerData(), "soft"), soft + 2 * reward);

    // The same server day opens nothing new; the next one opens the second day.
    server->AddSeconds(60);
    EXPECT_EQ(Calendar(PlayerData()).Find("currentDayIndex")->AsInt(), 0);
    server->AddSeconds(kDay);
    // The clock now stands one day and 60 seconds past the first request, and the index moves from
    // 0 to 1.
    EXPECT_EQ(Calendar(PlayerData()).Find("currentDayIndex")->AsInt(), 1);
    EXPECT_EQ(Code(Claim("0")), ResultCode::Success) << "yesterday's claimed day, sent again";
    EXPECT_EQ(Wallet(PlayerData(), "soft"), soft + 2 * reward) << "grants nothing";
}

// The player-data request after the clock move matters here: it opens day index 1 first, so the
// claim for index 0 meets a calendar that has already moved on.
TEST_F(ClaimCalendarRewardTest, AClaimMadeBeforeMidnightThatArrivesAfterTheNextDayOpenedIsPaidOnce) {
    const Json data = PlayerData();
    const int64_t reward = (*Day(data, 0).Find("rl"))[0].Find("amount")->AsInt();
    const int64_t soft = Wallet(data, "soft");
    // The day changes and another request opens day 2 before the claim of day 1 gets there.
    server->AddSeconds(kDay);
    ASSERT_EQ(Calendar(PlayerData()).Find("currentDayIndex")->AsInt(), 1);

    EXPECT_EQ(Code(Claim("0")), ResultCode::Success) << "the day the player saw as today";
    EXPECT_EQ(Code(Claim("0")), ResultCode::Success);
    EXPECT_EQ(Code(Claim("0", "True")), ResultCode::Success) << "its ad, watched before midnight too";
    EXPECT_EQ(Code(Claim("0", "True")), ResultCode::BadRequest);
    const Json after = PlayerData();
    EXPECT_EQ(Wallet(after, "soft"), soft + 2 * reward);
    EXPECT_EQ(Day(after, 0).Find("c")->AsInt(), 0) << "shown claimed on the calendar";
    // The late claim must mark the day it names and leave the open day unclaimed, or the player
    // would lose today's reward.
    EXPECT_LT(Day(after, 1).Find("c")->AsInt(), 0) << "today stays open";

    // A day that went by unclaimed for a whole day stays behind.
    server->AddSeconds(2 * kDay);
    // Two days pass with no request between, yet the index goes from 1 to 2 and not to 3: the
    // calendar opens one day per visit, not one per day elapsed.
    ASSERT_EQ(Calendar(PlayerData()).Find("currentDayIndex")->AsInt(), 2);
    // Index 1 is the day just before the open one, so its late claim still counts although it was
    // opened two server days ago.
    EXPECT_EQ(Code(Claim("1")), ResultCode::Success) << "yesterday's";
    server->AddSeconds(kDay);
    PlayerData();
    server->AddSeconds(kDay);
    PlayerData();
    // The two requests above moved the index from 2 to 3 and then to 4, which puts index 2 two
    // places back, beyond the one day of grace.
    EXPECT_EQ(Code(Claim("2")), ResultCode::BadRequest) << "two days ago";
}

// Six claims on six days bring a seven-day calendar to its last index, 6, without a gap.
TEST_F(ClaimCalendarRewardTest, ClaimingTheLastDayStartsTheCalendarAgainWithNoDayOpenUntilTomorrow) {
    for (int day = 0; day < 6; ++day) {
        PlayerData();
        EXPECT_EQ(Code(Claim(std::to_string(day))), ResultCode::Success) << day;
        // This repeats the claim just made; a reply for a day before the last carries no new
        // calendar.
        EXPECT_FALSE(Claim(std::to_string(day)).Find("calendarsData"));
        server->AddSeconds(kDay);
    }
    const Json last = PlayerData();
    EXPECT_EQ(Calendar(last).Find("currentDayIndex")->AsInt(), 6);
    EXPECT_FALSE(Day(last, 6).Find("ad")->AsBool()) << "the last day offers no ad";
    const Json reply = Claim("6");
    ASSERT_EQ(Code(reply), ResultCode::Success);
    EXPECT_EQ(Code(Claim("6", "True")), ResultCode::BadRequest) << "the last day is never doubled";
    const Json* fresh = reply.Find("calendarsData");
    ASSERT_TRUE(fresh);
    const Json& calendar = *fresh->Find("calendars")->Find("login");
    EXPECT_EQ(calendar.Find("amountOfFinishedTimes")->AsInt(), 1);
    EXPECT_EQ(calendar.Find("currentDayIndex")->AsInt(), -1);
    // Asking again on the same day must not open the new run's first day, or the player would get
    // two rewards in one day.
    EXPECT_EQ(Calendar(PlayerData()).Find("currentDayIndex")->AsInt(), -1);
    server->AddSeconds(kDay);
    const Json restarted = PlayerData();
    EXPECT_EQ(Calendar(restarted).Find("currentDayIndex")->AsInt(), 0);
    EXPECT_TRUE(Day(restarted, 0).Find("ad")->AsBool());
}

TEST_F(ClaimCalendarRewardTest, TheLastDayClaimedBeforeMidnightAndArrivingAfterItStillFinishesTheCalendar) {
    for (int day = 0; day < 6; ++day) {
        PlayerData();
        ASSERT_EQ(Code(Claim(std::to_string(day))), ResultCode::Success) << day;
        server->AddSeconds(kDay);
    }
    ASSERT_EQ(Calendar(PlayerData()).Find("currentDayIndex")->AsInt(), 6);
    // The claim of the last day waits past midnight; the new day started the week again as one left unfinished.
    server->AddSeconds(kDay);
    // Confirms that the restart came first and counted no finish, so a count of 1 below can come
    // from the late claim alone.
    ASSERT_EQ(Calendar(PlayerData()).Find("amountOfFinishedTimes")->AsInt(), 0);

    const Json reply = Claim("6");
    ASSERT_EQ(Code(reply), ResultCode::Success);
    ASSERT_TRUE(reply.Find("calendarsData")) << "the client learns of the new calendar";
    const Json data = PlayerData();
    EXPECT_EQ(Calendar(data).Find("amountOfFinishedTimes")->AsInt(), 1) << "the finish counted";
    EXPECT_EQ(Calendar(data).Find("days")->size(), 14u) << "the fortnight follows the week";
    // Unlike a finish made in time, which leaves index -1 until the next day, this one lands on a
    // day that has already begun, so that day opens at once.
    EXPECT_EQ(Calendar(data).Find("currentDayIndex")->AsInt(), 0) << "its first day open today";
    EXPECT_TRUE(Day(data, 0).Find("ad")->AsBool());

    const Json again = Claim("6");
    EXPECT_EQ(Code(again), ResultCode::Success);
    EXPECT_FALSE(again.Find("calendarsData")) << "a second claim finishes nothing more";
    // Had the repeat counted as well, this would be 2 and the player would skip the fortnight.
    EXPECT_EQ(Calendar(PlayerData()).Find("amountOfFinishedTimes")->AsInt(), 1);
    EXPECT_EQ(Code(Claim("0")), ResultCode::Success) << "today's day of the new run";
}

}  // namespace ClaimCalendarRewardTests
