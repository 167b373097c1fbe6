/*
 * Checks the rules the advertisement manager puts on top of the mediation: when an interstitial is
 * due, who gets one, how often the buff ad is offered, and what a paid ad sets off. Progress lives
 * in device records that are read when the manager starts, so a test stores its record first and
 * calls StartAds afterwards. Missions reach the manager as events on the core's bus, and ads come
 * back through AdClosed with a placement and a paid flag. Days and gaps are measured on the
 * server's clock, which the fixture sets to day 100.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "AdsFixture.h"
#include "framework/core/formatting/TimeTools.h"
#include "game/menu/notifications/LocalNotification.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"

namespace AdsTests {
namespace {

// Unlike the mediation tests, this fixture does not start the manager in SetUp, which leaves each
// test free to store device records beforehand.
class AdvertisementManagerTest : public AdsTest {
protected:
    /// Interstitials are active: the unlock mission (8) is finished and one is loaded.
    void ReadyInterstitial() {
        campaigns->Finish(8);
        // The order matters: the SDK starts with the consent, and the interstitial is requested
        // after that and needs frames to arrive. A failed ASSERT in this helper ends the helper
        // only, not the calling test.
        GiveConsent();
        mediation->CacheInterstitialAdIfNeeded();
        RunFrames(5);
        ASSERT_TRUE(ads->isInterstitialAdAvailable());
    }
    // Writes a gap as if the last ad had been shown secondsAgo. A running manager has to be
    // disposed and started again to pick it up.
    void StoreGap(int64_t matches, int64_t secondsAgo) {
        auto record = New<InterstitialAdsLocalData>();
        record->matchesPlayedSinceLastShown = matches;
        record->lastTimeShown = ServerNow() - secondsAgo;
        persistence->Save(*record);
    }
    int64_t ServerNow() const { return static_cast<int64_t>(playerManager->serverTime()->currentTimeStamp()); }
    // The loop runs no frame while an earlier close is still recorded, so closes must be cleared
    // before a second call.
    void WatchRewarded() {
        ads->WatchAd(AdvertisementManager::EnergyRefill);
        for (int i = 0; i < 100 && closes.empty(); ++i) RunFrames(1);
    }
};

TEST_F(AdvertisementManagerTest, AnInterstitialIsDueAfterThreeCampaignMissionsAndFiveMinutes) {
    struct Case {
        int64_t secondsAgo;
        bool dueAfterThird;
    };
    // Both rounds play the same three missions, so only the time differs: 301 seconds is past the
    // five minutes (300 seconds), 200 is not.
    for (const Case& step : {Case{301, true}, Case{200, false}}) {
        SCOPED_TRACE(step.secondsAgo);
        StoreGap(0, step.secondsAgo);
        ads->Dispose();
        StartAds();
        // The first round loads an interstitial but does not show it, so the second finds it still
        // available and needs no new consent or load.
        if (!ads->isInterstitialAdAvailable()) ReadyInterstitial();
        EndCampaignMission(2, true);
        // A lost mission counts like a won one: missions 2, 3 and 4 add up to the 3 that is saved.
        EndCampaignMission(3, false);
        EXPECT_FALSE(ads->shouldShowInterstitial()) << "two missions are not enough";
        EndCampaignMission(4, true);
        EXPECT_EQ(ads->shouldShowInterstitial(), step.dueAfterThird);
        EXPECT_EQ(persistence->Load<InterstitialAdsLocalData>()->matchesPlayedSinceLastShown, 3) << "saved";
    }
}

TEST_F(AdvertisementManagerTest, OtherMissionsDoNotCountButStillPreloadAds) {
    // The load that follows the consent has to fail, otherwise a rewarded ad would already be
    // there and the end of the mission would have nothing to preload.
    sdk->failNextLoad = true;
    StartAds();
    GiveConsent();
    ASSERT_FALSE(ads->isAdAvailable());
    const int rewardedLoads = sdk->rewardedLoads;
    // The event carries no mission, so the campaign count stays at 0, yet both loads are requested
    // while it is being published, before another frame runs.
    core->eventAggregator()->Publish(New<MissionEndedEvent>());
    EXPECT_EQ(ads->interstitialRecord().matchesPlayedSinceLastShown, 0);
    EXPECT_EQ(sdk->rewardedLoads, rewardedLoads + 1);
    EXPECT_EQ(sdk->interstitialLoads, 1);
    RunFrames(5);
    EXPECT_TRUE(ads->isAdAvailable());
    EXPECT_TRUE(ads->isInterstitialAdAvailable());
}

TEST_F(AdvertisementManagerTest, TheFirstWinOfTheUnlockMissionMakesTheFirstInterstitialDue) {
    StartAds();
    ReadyInterstitial();
    // With this set, winning mission 8 makes an interstitial due after a single mission, without
    // the usual three.
    campaigns->firstWin = true;
    EndCampaignMission(8, true);
    EXPECT_TRUE(ads->shouldShowInterstitial());
    ads->WatchInterstitialAd();
    // The first close is the unpaid one raised by the call itself; the second comes after the
    // showing, and the gap is checked only then.
    for (int i = 0; i < 100 && closes.size() < 2; ++i) RunFrames(1);
    EXPECT_EQ(closes, (std::vector<std::string>{"unpaid Interstitials", "paid Interstitials"}));
    EXPECT_EQ(ads->interstitialRecord().matchesPlayedSinceLastShown, 0) << "the gap restarts once it was shown";
    EXPECT_FALSE(ads->shouldShowInterstitial());
}

// Each condition is asked anew on every call, so the test turns them one at a time on a running
// manager: the finished mission, the VIP level and the table's switch.
TEST_F(AdvertisementManagerTest, InterstitialsWaitForTheUnlockMissionAndTheirSwitch) {
    StartAds();
    GiveConsent();
    EXPECT_FALSE(ads->interstitialsActiveForPlayer()) << "mission 8 not finished";
    campaigns->Finish(8);
    EXPECT_TRUE(ads->interstitialsActiveForPlayer());
    auto high = New<VipDataRaw>();
    high->level = 30;
    high->points = 400000;
    vip->data()->Load(high);
    EXPECT_FALSE(ads->interstitialsActiveForPlayer()) << "a VIP level that switches them off";
    // Back to an empty VIP record, which leaves the table's switch as the only reason for the last
    // refusal.
    vip->data()->Load(New<VipDataRaw>());
    SetAdsValue<InterstitialAdsConfig>("interstitialsEnabled", "0", "false");
    EXPECT_FALSE(ads->interstitialsActiveForPlayer());
}

TEST_F(AdvertisementManagerTest, OnlyAPaidRewardedAdRestartsTheInterstitialGap) {
    StoreGap(5, 1000);
    sdk->skipNext = true;
    StartAds();
    GiveConsent();
    WatchRewarded();
    EXPECT_EQ(closes, std::vector<std::string>{"unpaid Energy_Refill"});
    EXPECT_EQ(ads->interstitialRecord().matchesPlayedSinceLastShown, 5);
    closes.clear();
    // Gives the next rewarded ad time to load; skipNext was used up by the first one, so this ad
    // is paid.
    RunFrames(5);
    WatchRewarded();
    EXPECT_EQ(closes, std::vector<std::string>{"paid Energy_Refill"});
    EXPECT_EQ(ads->interstitialRecord().matchesPlayedSinceLastShown, 0);
    EXPECT_GE(persistence->Load<InterstitialAdsLocalData>()->lastTimeShown, ServerNow() - 5);
    EXPECT_LE(persistence->Load<InterstitialAdsLocalData>()->lastTimeShown, ServerNow()) << "on the server's clock";
}

// Raises AdClosed by hand, so the skill points manager's answer to placement and paid flag is
// tested without showing an ad.
TEST_F(AdvertisementManagerTest, APaidSkillPointsAdRefillsTheSkillPointsAndNoOtherAdDoes) {
    StartAds();
    GiveConsent();
    auto wallet = Manager<Wallet>();
    wallet->Construct(playerManager);
    wallet->InitAsync().Forget();
    auto skills = Manager<HeroSkillPointsManager>();
    skills->Construct(playerManager, config, vip, wallet, {}, Engine::Optional<Ref<AdvertisementManager>>{ads});
    skills->InitAsync().Forget();
    auto record = New<HeroSkillPointsDataRaw>();
    record->amount = 2;
    record->next = int64_t(playerManager->serverTime()->currentTimeStamp()) + 100000;  // nothing regenerates
    skills->data()->Load(record);
    const int32_t cap = skills->data()->maxSkillPoints();
    ASSERT_GT(cap, 0);
    ads->AdClosed.Raise(AdvertisementManager::SkillPointsRefill, false);
    ads->AdClosed.Raise(AdvertisementManager::EnergyRefill, true);
    EXPECT_EQ(skills->data()->skillPoints(), 2) << "a skipped ad or another placement refills nothing";
    ads->AdClosed.Raise(AdvertisementManager::SkillPointsRefill, true);
    // The refill adds the whole cap to the 2 points in stock, so the total may exceed the cap.
    EXPECT_EQ(skills->data()->skillPoints(), 2 + cap);
    EXPECT_EQ(skills->data()->raw().adWatchedCount, 1);
    skills->Dispose();
    ads->AdClosed.Raise(AdvertisementManager::SkillPointsRefill, true);
    EXPECT_EQ(skills->data()->raw().adWatchedCount, 1) << "a disposed manager no longer listens";
}

TEST_F(AdvertisementManagerTest, SkillPointsRunOutAskForANotificationWhenTheyAreFullAgain) {
    auto wallet = Manager<Wallet>();
    wallet->Construct(playerManager);
    auto skills = Manager<HeroSkillPointsManager>();
    skills->Construct(playerManager, config, vip, wallet, {});
    skills->InitAsync().Forget();
    auto record = New<HeroSkillPointsDataRaw>();
    record->next = int64_t(playerManager->serverTime()->currentTimeStamp()) + 100;
    skills->data()->Load(record);
    ASSERT_EQ(skills->data()->skillPoints(), 0);
    const auto requests = skills->GetNotificationRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->type, NotificationType::FullSkillPoints);
    EXPECT_EQ(requests[0]->headline, "ID_NotificationHeadlineFullSkillPoints");
    EXPECT_EQ(requests[0]->message, "ID_NotificationDescriptionFullSkillPoints");
    EXPECT_EQ(requests[0]->screenToOpen->value(), "heroes");
    // The display time is in milliseconds of local time, so it is divided by 1000 and compared
    // with UTC plus the device's offset. The tolerance of 2 seconds covers the time that passes
    // between the clock readings.
    const double localNow = static_cast<double>(std::time(nullptr) + Tarnwick::Core::TimeTools::GetUtcOffset());
    EXPECT_NEAR(static_cast<double>(requests[0]->displayTime.milliseconds()) / 1000 - localNow,
                static_cast<double>(skills->data()->remainingTimeToFullRecharge()), 2.0)
        << "on the device's clock, when the last point is due";
    record->amount = 1;
    skills->data()->Load(record);
    EXPECT_TRUE(skills->GetNotificationRequests().empty()) << "only an empty stock asks";
    skills->Dispose();
}

// The count belongs to the server day stored beside it. After three watches on day 100 the offer
// ends; on day 101 it returns, and the next watch saves 1 and not 4.
TEST_F(AdvertisementManagerTest, TheBuffAdIsOfferedThreeTimesAServerDay) {
    StartAds();
    EXPECT_EQ(ads->missionBuffAdLimitPerDay(), 3);
    for (int watched = 0; watched < 3; ++watched) {
        EXPECT_TRUE(ads->showBuffAd()) << watched;
        ads->WatchedMissionBuffAd();
    }
    EXPECT_FALSE(ads->showBuffAd());
    EXPECT_EQ(persistence->Load<MissionAdvertisementLocalData>()->watches, 3);
    SetServerDay(101);
    EXPECT_TRUE(ads->showBuffAd());
    ads->WatchedMissionBuffAd();
    const auto record = persistence->Load<MissionAdvertisementLocalData>();
    EXPECT_EQ(record->watches, 1);
    EXPECT_EQ(record->dayInYear, 101);
}

TEST_F(AdvertisementManagerTest, ScreensHearOfAChangeOfAvailabilityOnly) {
    StartAds();
    GiveConsent();
    EXPECT_EQ(stateUpdates, 1);
    // Repeats the mediation's signal while an ad is still ready: the manager compares availability
    // with what it last reported and stays silent.
    mediation->RewardedAdUpdatedState.Raise();
    EXPECT_EQ(stateUpdates, 1) << "still available";
    // Makes the reload after the watched ad fail, so availability really drops and screens get
    // their second update.
    sdk->failNextLoad = true;
    WatchRewarded();
    RunFrames(5);
    EXPECT_FALSE(ads->isAdAvailable());
    EXPECT_EQ(stateUpdates, 2);
}

TEST_F(AdvertisementManagerTest, TheTablesGiveTheLimits) {
    StartAds();
    EXPECT_EQ(ads->campaignNormalBucksMultiplier(), 2);
    EXPECT_EQ(ads->skillPointsAdRefillMax(), 3);
    EXPECT_EQ(ads->energyRefillAdMaxVip(), 5);
    EXPECT_EQ(ads->interstitialsUnlockMissionId(), 8);
    EXPECT_FLOAT_EQ(ads->missionBuffAdDamage(), 0.2f);
    // The changed row applies without a restart of the manager, and 4.9 becomes 4, not 5.
    SetAdsValue("skillPointsAdLimit", "4.9", "false");
    EXPECT_EQ(ads->skillPointsAdRefillMax(), 4) << "truncated";
}

}  // namespace
}  // namespace AdsTests
