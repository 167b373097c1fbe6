/*
 * Checks the order in which the phone's mediation SDK reports to its listener, over a placeholder
 * ad network whose next outcomes can be scripted. The listener turns callbacks into short texts,
 * so one comparison covers both which callbacks came and in what order. Another rewarded ad loads
 * by itself after each showing, and its ready callback marks the end of a round. A separate test
 * checks that attribution reports stay in a local file.
 */
#include <gtest/gtest.h>

#include "framework/core/FrameworkFixture.h"
#include "local/phone/ads/PhoneAdMediation.h"
#include "local/phone/ads/PhoneAttribution.h"

namespace PhoneTests {
using Engine::New;
using Engine::Ref;
using Tarnwick::Core::AdImpression;
using Tarnwick::Core::MediationReward;

/// Writes down the mediation SDK's callbacks in order.
class RecordingListener : public Engine::Object, public Tarnwick::Core::IAdMediationListener {
public:
    void OnInitializationCompleted() override { heard.push_back("started"); }
    void OnImpressionDataReady(std::optional<AdImpression> impression) override {
        heard.push_back("impression " + (impression ? impression->adNetwork : "none"));
    }
    void OnRewardedVideoAvailable() override { heard.push_back("rewarded ready"); }
    void OnRewardedVideoUnavailable() override { heard.push_back("rewarded unavailable"); }
    void OnRewardedVideoRewarded(std::optional<MediationReward> reward) override {
        // A callback without a reward is written as 0, so it cannot pass for a paid one.
        heard.push_back("rewarded " + std::to_string(reward ? reward->amount : 0));
    }
    void OnRewardedVideoShowFailed(std::optional<std::string> error) override {
        heard.push_back("show failed " + error.value_or(""));
    }
    void OnRewardedVideoClosed() override { heard.push_back("closed"); }
    void OnInterstitialReady() override { heard.push_back("interstitial ready"); }
    void OnInterstitialLoadFailed(std::optional<std::string> /*error*/) override { heard.push_back("load failed"); }
    void OnInterstitialOpened() override { heard.push_back("interstitial opened"); }
    // Left out of the record on purpose of the comparison: a successful interstitial is already
    // noted when it opens and closes.
    void OnInterstitialShowSucceeded() override {}
    void OnInterstitialShowFailed(std::optional<std::string> /*error*/) override { heard.push_back("failed"); }
    void OnInterstitialClosed() override { heard.push_back("interstitial closed"); }

    std::vector<std::string> heard;
};

/// The phone's mediation SDK over its placeholder ad network.
class PhoneAdMediationTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Short ads let a whole showing fit into the 100 frames that the wait below allows.
        network->SetAdSeconds(0.2);
        // Added before Init, otherwise the started callback would come with nobody listening.
        mediation->AddListener(listener);
    }
    void Start() {
        mediation->Init("5e7a1c9d3");
        RunFrames(5);
    }
    void Watch() {
        // Cleared first, because the wait looks only at the last entry and an old ready callback
        // would end it at once.
        listener->heard.clear();
        mediation->ShowRewardedVideo();
        WaitForTheNextAd();
    }
    void WaitForTheNextAd() {
        // Gives up after 100 frames, so an ad that never comes shows up as a wrong list and not as
        // a hanging test.
        for (int i = 0; i < 100 && (listener->heard.empty() || listener->heard.back() != "rewarded ready"); ++i)
            RunFrames(1);
    }

    Ref<Kelvo::Local::PhoneAds> network = New<Kelvo::Local::PhoneAds>();
    // Built from the network, so it has to be declared after it.
    Ref<Kelvo::Local::PhoneAdMediation> mediation = New<Kelvo::Local::PhoneAdMediation>(network);
    Ref<RecordingListener> listener = New<RecordingListener>();
};

TEST_F(PhoneAdMediationTest, ARewardedVideoIsReadyByItselfAndPaysBeforeItCloses) {
    EXPECT_FALSE(mediation->IsRewardedVideoAvailable());
    Start();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"started", "rewarded ready"}));
    ASSERT_TRUE(mediation->IsRewardedVideoAvailable());
    listener->heard.clear();
    mediation->ShowRewardedVideo();
    RunFrames(3);
    EXPECT_TRUE(network->showing()) << "a visible placeholder covers the screen";
    WaitForTheNextAd();
    // The reward arrives before the close, so a listener that settles the result on closing
    // already knows whether the ad paid.
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"impression phone", "rewarded 1", "closed", "rewarded ready"}));
}

TEST_F(PhoneAdMediationTest, ASkippedAdPaysNothingAndAFailedOneSaysWhy) {
    // Scripted before the start, because an outcome belongs to the next ad loaded and the first
    // one loads during the start.
    network->SkipNextAd();
    Start();
    Watch();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"impression phone", "closed", "rewarded ready"}));
    network->FailNextShow("no fill");
    mediation->LoadRewardedVideo();
    RunFrames(3);
    // The ad loaded before the failure was scripted shows normally; the next one fails.
    Watch();
    Watch();
    // The first round's texts were cleared by the second. A failed show reports neither an
    // impression nor a close, yet the next ad is still loaded.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"show failed no fill", "rewarded ready"}));
}

TEST_F(PhoneAdMediationTest, AttributionIsOnlyRecordedOnThePhone) {
    const auto file = std::filesystem::temp_directory_path() / ("kelvo-attribution-" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    Kelvo::Local::PhoneAttribution attribution(file);
    attribution.Init("key", "com.kelvo.orvands", true);
    attribution.LogAdRevenue({"phone", Tarnwick::Core::AttributionMediationNetwork::Mediation, 0.01, "USD", {}});
    // The parts are the ad network, the mediation network as its enum number, the amount and the
    // currency.
    EXPECT_EQ(attribution.reports().back(), "ad revenue phone via 1 0.01 USD");
    EXPECT_EQ(attribution.reports().front().find("key"), std::string::npos) << "the developer key is not kept";
    // Checked while the object is still alive, so the file does not depend on its destruction.
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

}  // namespace PhoneTests
