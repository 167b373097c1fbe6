/*
 * Checks how the calendar model loads its records, pays out a claim and doubles it after a watched
 * ad. The first fixture starts the ad manager, waits for an ad and listens to CalendarAdWatched;
 * its tests load a calendar, claim today's reward and then play the ad through WatchAd(). The
 * second fixture has neither ads nor a player manager, and looks at the order of calendars, at
 * failed loads and at the reward shown for a claim. Both feed JSON text through the same Load() of
 * the model.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../start/ads/AdsFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"

namespace CalendarsDataTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A login calendar over the real ad manager and its scripted mediation: today's day claimed, then an ad played.
class CalendarsDataTest : public AdsTests::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        wallet = New<Wallet>();
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(wallet, New<CardInventory>(), New<EnergyManager>());
        data = New<CalendarsData>();
        data->Construct(nullptr, parsing, playerManager, {ads}, {});
        // The handler stores even a null reward, so an ad that doubled nothing can be told apart
        // from an event that never came.
        data->CalendarAdWatched.Add(this, [this](Ref<GameReward> doubled) { watched = doubled; });
        StartAds();
        GiveConsent();
        // An ad becomes available some frames after consent, so the wait is bounded at 100 frames.
        // If none is ready, the fatal assertion ends the setup and the test body is not run.
        for (int i = 0; i < 100 && !ads->isAdAvailable(); ++i) RunFrames(1);
        ASSERT_TRUE(ads->isAdAvailable());
    }
    void TearDown() override {
        // The model goes first, while the ad and player managers it was built with are still up.
        data->Dispose();
        AdsTest::TearDown();
    }
    /// Loads a calendar of three days of soft currency, today the one at `today`, whose ad the server offers or not.
    Ref<Calendar> Load(int today, bool adOffered) {
        // The flag is written into all three days, so whichever day is today has the same offer.
        const std::string ad = adOffered ? "true" : "false";
        data->Load(Engine::JsonSerializer::FromText<Ref<CalendarsDataRaw>>(
            R"({"calendars":{"login":{"localizationId":"ID_LoginCalendar","currentDayIndex":)" + std::to_string(today) +
            R"(,"amountOfFinishedTimes":0,"days":[)" + R"({"rl":[{"type":"Soft","amount":1000}],"ad":)" + ad + "}," +
            R"({"rl":[{"type":"Soft","amount":2000}],"ad":)" + ad + "}," +
            R"({"rl":[{"type":"Soft","amount":3000}],"ad":)" + ad + "}]}}}"));
        return data->GetCalendar("login");
    }
    /// Plays the doubling ad for the calendar to its end and gives what the model raised.
    std::optional<Ref<GameReward>> WatchAd(const Ref<Calendar>& calendar) {
        // Both are cleared first, or the result of an earlier ad would pass for this one.
        watched.reset();
        closes.clear();
        data->WatchAd(calendar);
        // Runs until the ad reports its close, for 200 frames at most. Two more frames follow, so
        // a result told shortly after the close is still caught.
        for (int i = 0; i < 200 && closes.empty(); ++i) RunFrames(1);
        RunFrames(2);
        return watched;
    }
    int32_t Soft() const { return wallet->data()->softCurrency(); }

    Ref<Wallet> wallet;
    Ref<CalendarsData> data;
    // Has three states: empty when no event came, a null reward when the ad ended without
    // doubling, and a reward when it doubled.
    std::optional<Ref<GameReward>> watched;
};

TEST_F(CalendarsDataTest, APaidAdDoublesTodaysClaimOnceOnTheDeviceAndOnlyWhileTheServerOffersIt) {
    const auto calendar = Load(0, true);
    ASSERT_TRUE(calendar);
    // Claim() picks the reward by its index and ClaimRewardsLocally() pays it into the wallet. The
    // ad can be played only once today is claimed.
    calendar->Claim(0);
    calendar->ClaimRewardsLocally();
    ASSERT_EQ(Soft(), 1000);
    ASSERT_TRUE(calendar->canAdBePlayed());

    const auto first = WatchAd(calendar);
    ASSERT_TRUE(first.has_value()) << "the ad's end is told";
    ASSERT_TRUE(*first);
    EXPECT_EQ((*first)->amount(), 2000) << "the card shows twice the claim";
    // The reward raised is for display and holds 2 x 1000 = 2000, but the wallet gains just
    // another 1000. Paying out the displayed reward would give 3000.
    EXPECT_EQ(Soft(), 2000) << "one more copy, no more";
    EXPECT_FALSE(calendar->canAdBePlayed());

    const auto second = WatchAd(calendar);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(*second) << "a second ad doubles nothing";
    EXPECT_EQ(Soft(), 2000);
}

TEST_F(CalendarsDataTest, NoDoublingBeforeTheClaimOnTheLastDayOrWhenTheServerOffersNone) {
    struct Case {
        const char* name;
        int today;
        bool adOffered;
        bool claim;
    };
    // Each case breaks one condition and meets the others: today is unclaimed, today is index 2 of
    // three days, or the server offers no ad.
    for (const Case& c :
         {Case{"unclaimed", 0, true, false}, Case{"last day", 2, true, true}, Case{"not offered", 0, false, true}}) {
        SCOPED_TRACE(c.name);
        const auto calendar = Load(c.today, c.adOffered);
        // The wallet lives through all the cases, so the balance is read anew for each.
        const int32_t before = Soft();
        // Without ClaimRewardsLocally() the claim pays nothing here, so a change in the balance
        // would have to come from the ad.
        if (c.claim) calendar->Claim(0);
        const auto result = WatchAd(calendar);
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(*result);
        EXPECT_EQ(Soft(), before) << "nothing is granted on the device by the ad";
    }
}

/// Loads calendar records into a model without ads.
class CalendarsLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        data = New<CalendarsData>();
        data->Construct(nullptr, parsing, nullptr, {}, {});
    }
    // Takes the members of the calendars object without its braces, so a test can name several
    // calendars in one text.
    void Load(const std::string& calendars) {
        data->Load(Engine::JsonSerializer::FromText<Ref<CalendarsDataRaw>>(R"({"calendars":{)" + calendars + "}}"));
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& calendar : data->calendars()) ids.push_back(calendar->id());
        return ids;
    }

    Ref<CalendarsData> data;
};

TEST_F(CalendarsLoadTest, CalendarsKeepTheOrderOfTheReply) {
    // The ids are not in alphabetical order, so a model that sorted them would give event, login,
    // weekly and fail.
    Load(R"("weekly":{"days":[]},"login":{"days":[]},"event":{"days":[]})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"weekly", "login", "event"}));
}

TEST_F(CalendarsLoadTest, ACalendarWithoutDaysFailsTheLoadAndKeepsTheCalendarsShown) {
    Load(R"("login":{"currentDayIndex":0,"days":[{"rl":[{"type":"Soft","amount":1000}]}]})");
    // The good login calendar stands before the broken one and has no days. Had the load replaced
    // calendars one by one, login would now show 0 days instead of 1.
    Load(R"("login":{"days":[]},"broken":{"currentDayIndex":0})");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"login"})) << "nothing of the failed record is shown";
    ASSERT_EQ(data->calendars().size(), 1u);
    EXPECT_EQ(data->calendars()[0]->days().size(), 1u) << "the calendar of the last good load stays";
}

TEST_F(CalendarsLoadTest, TheRewardDialogOfAClaimReloadedMeanwhileShowsTheRecordsClaimOrNone) {
    struct Case {
        const char* what;
        const char* today;
        int32_t shown;
    };
    // Each text leaves the day object open, and the rewards 1000 and 2000 are appended to it. The
    // index c counts from 0, so 1 gives 2000, while -1 and 5 point at no reward. In the last case
    // the day does hold a claim, but with currentDayIndex -1 there is no today to take it from.
    for (const Case& c : {Case{"claimed at its second reward", R"("currentDayIndex":0,"days":[{"c":1,)", 2000},
                          Case{"today unclaimed", R"("currentDayIndex":0,"days":[{"c":-1,)", 0},
                          Case{"a claim index past the rewards", R"("currentDayIndex":0,"days":[{"c":5,)", 0},
                          Case{"no today", R"("currentDayIndex":-1,"days":[{"c":1,)", 0}}) {
        SCOPED_TRACE(c.what);
        Load(std::string(R"("login":{)") + c.today +
             R"("rl":[{"type":"Soft","amount":1000},{"type":"Soft","amount":2000}]}]})");
        const auto calendar = data->GetCalendar("login");
        ASSERT_TRUE(calendar);
        ASSERT_FALSE(calendar->todayReward()) << "a loaded calendar has no claim of its own";
        const auto reward = calendar->ClaimedRewardToShow();
        // A missing reward is compared as 0, so a shown value of 0 in the table means that nothing
        // is shown.
        EXPECT_EQ(reward ? reward->amount() : 0, c.shown);
    }
}

}  // namespace CalendarsDataTests
