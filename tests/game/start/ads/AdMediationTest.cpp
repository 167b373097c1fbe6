/*
 * Drives the ad mediation against a scripted SDK, from the consent decision through loading and
 * showing to the close report. Consent starts the SDK, a rewarded ad then loads without being
 * asked for, and an interstitial loads on request. Loads and shows advance with the frames a test
 * runs, and results are read from the recorded closes, the log lines and the SDK's load counters.
 * The SDK's skip and fail flags have to be set before the step they are meant to hit.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/tasks/Completion.h"

namespace AdsTests {
namespace {

/// The project's consent holder, which tells only the services bound before it: never the scene's mediation.
class ConsentHolder : public Engine::Object, public Tarnwick::Core::IGDPRModule {
public:
    bool hasConsent() const override { return m_Decision.IsDone(); }
    Ref<Tarnwick::Core::GdprConsent> consent() const override {
        return hasConsent() ? m_Decision.task().Result() : nullptr;
    }
    // Hands out the same task before and after the decision, so a waiter that comes late finds it
    // completed and an early one is resumed by GiveConsent.
    Engine::Task<Ref<Tarnwick::Core::GdprConsent>> WaitForConsent() override { return m_Decision.task(); }
    void GiveConsent(int32_t flags) override { m_Decision.TryComplete(New<Tarnwick::Core::GdprConsent>(flags)); }

private:
    Engine::Completion<Ref<Tarnwick::Core::GdprConsent>> m_Decision;
};

class AdMediationTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        StartAds();
    }
    // Stops at the first recorded close and gives up after 100 frames, so an ad that hangs fails
    // the caller's expectation and not the whole run. With a close already recorded it runs no
    // frame.
    void RunUntilClosed() {
        for (int i = 0; i < 100 && closes.empty(); ++i) RunFrames(1);
    }
    // A text that was not logged yields lines.size(), one past the last index, so a missing reward
    // line fails the order check that uses it.
    size_t Position(std::string_view part) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return i;
        return lines.size();
    }
};

// The flags 1 | 4 make 5, which lacks the bit 2 contained in the 7 that the other tests give. The
// unpaid close is expected without running a frame, so a caller waiting for AdClosed is not left
// hanging.
TEST_F(AdMediationTest, WithoutAdsConsentTheSdkNeverStartsAndNoAdIsOffered) {
    mediation->AcceptConsent(New<Tarnwick::Core::GdprConsent>(1 | 4));
    RunFrames(10);
    EXPECT_FALSE(sdk->started);
    EXPECT_FALSE(ads->isAdAvailable());
    EXPECT_FALSE(ads->isInterstitialAdAvailable());
    EXPECT_EQ(CountLines("#Mediation# not initialized - ads consent was not given"), 1u);
    ads->WatchAd(AdvertisementManager::EnergyRefill);
    EXPECT_EQ(closes, std::vector<std::string>{"unpaid Energy_Refill"}) << "reported at once";
    EXPECT_FALSE(ads->isWatchingAd());
}

TEST_F(AdMediationTest, TheDecisionOfTheConsentHolderStartsTheMediationWhetherGivenBeforeOrAfterIt) {
    // Each round has its own holder, SDK and mediation. In the first the SDK must still be idle
    // after three frames and start on the later decision; in the second it has started by then,
    // and giving the same consent again must do no harm.
    for (const bool before : {false, true}) {
        auto holder = New<ConsentHolder>();
        if (before) holder->GiveConsent(7);
        auto own = Manager<AdMediation>();
        auto ownSdk = New<TestMediationSdk>();
        own->Construct(sounds, ownSdk, attribution, {holder.As<Tarnwick::Core::IGDPRModule>()});
        own->InitAsync().Forget();
        RunFrames(3);
        EXPECT_EQ(ownSdk->started, before);
        holder->GiveConsent(7);
        RunFrames(6);
        EXPECT_TRUE(ownSdk->started);
        EXPECT_TRUE(own->isRewardedAdAvailable()) << "ready after its load";
        own->Dispose();
    }
}

TEST_F(AdMediationTest, ARewardedAdIsReadyByItselfMutesTheGameAndPaysBeforeItCloses) {
    GiveConsent();
    EXPECT_EQ(sdk->appKey.size(), 9u);
    ASSERT_TRUE(ads->isAdAvailable()) << "nobody asked for a load";
    EXPECT_EQ(stateUpdates, 1) << "screens learn that an ad became ready";

    ads->WatchAd(AdvertisementManager::MissionRevive);
    RunFrames(3);
    EXPECT_TRUE(ads->isWatchingAd());
    EXPECT_TRUE(sdk->showing) << "the placeholder covers the screen";
    EXPECT_TRUE(MusicMuted());
    RunUntilClosed();
    EXPECT_EQ(closes, std::vector<std::string>{"paid Mission_Revive"});
    // The reward has to be logged before the close, because the close report already says whether
    // the ad was paid.
    EXPECT_LT(Position("#MediationAds# Reward earned: 1 reward"), Position("#MediationAds# Reward Ad Closed"));
    EXPECT_FALSE(MusicMuted());
    EXPECT_FALSE(ads->isWatchingAd());
    EXPECT_EQ(attribution->reports, std::vector<std::string>{"test 1 USD"});
    RunFrames(5);
    EXPECT_TRUE(ads->isAdAvailable()) << "the next one loads by itself";
}

TEST_F(AdMediationTest, ASkippedAdClosesUnpaid) {
    sdk->skipNext = true;
    GiveConsent();
    ads->WatchAd(AdvertisementManager::MissionRevive);
    RunUntilClosed();
    EXPECT_EQ(closes, std::vector<std::string>{"unpaid Mission_Revive"});
    EXPECT_FALSE(MusicMuted());
}

TEST_F(AdMediationTest, AFailedDisplayReportsNoRewardUnmutesAndLetsANewAdLoad) {
    sdk->failNextShow = true;
    GiveConsent();
    // Set only after GiveConsent, whose frames load the ad to be shown. Set earlier, the flag
    // would hit that first load and there would be no ad whose display could fail.
    sdk->failNextLoad = true;
    ads->WatchAd(AdvertisementManager::SkillPointsRefill);
    RunUntilClosed();
    RunFrames(5);
    EXPECT_FALSE(ads->isAdAvailable()) << "the phone's own reload failed";
    EXPECT_EQ(closes, std::vector<std::string>{"unpaid Skill_Points_Refill"});
    EXPECT_EQ(CountLines("#MediationAds# Reward ad failed to display with message: no fill"), 1u);
    EXPECT_FALSE(MusicMuted());
    // The failed ad is no longer cached, so a load of a replacement is not refused.
    const int loads = sdk->rewardedLoads;
    mediation->CacheRewardedAdIfNeeded();
    EXPECT_EQ(CountLines("Try load rewarded ad while loading is in progress"), 0u);
    EXPECT_EQ(sdk->rewardedLoads, loads + 1);
    RunFrames(5);
    EXPECT_TRUE(ads->isAdAvailable());
}

TEST_F(AdMediationTest, AnInterstitialLoadsOnceWhenAskedTwiceAndReportsItsShowing) {
    GiveConsent();
    mediation->CacheInterstitialAdIfNeeded();
    // No frame runs between the two requests, so the second one meets a load still in progress and
    // is skipped with a log line.
    mediation->CacheInterstitialAdIfNeeded();
    EXPECT_EQ(CountLines("#MediationAds# Try load interstitial ad while loading is in progress, skipping"), 1u);
    RunFrames(5);
    EXPECT_EQ(sdk->interstitialLoads, 1);
    ASSERT_TRUE(ads->isInterstitialAdAvailable());
    ads->WatchInterstitialAd();
    EXPECT_EQ(closes, std::vector<std::string>{"unpaid Interstitials"}) << "before it is shown";
    // RunUntilClosed would return at once here, since the unpaid close raised by the call itself
    // is already recorded; the loop waits for the second one.
    for (int i = 0; i < 100 && closes.size() < 2; ++i) RunFrames(1);
    EXPECT_EQ(closes, (std::vector<std::string>{"unpaid Interstitials", "paid Interstitials"}));
    EXPECT_FALSE(MusicMuted());
    RunFrames(5);
    EXPECT_EQ(sdk->interstitialLoads, 2) << "the next one is asked for";
}

}  // namespace
}  // namespace AdsTests
