/*
 * Runs the game's ad provider over the phone's placeholder ads and checks what the game sees:
 * availability, close reports, state events, log lines and the muting of music. Consent opens
 * everything, since before it nothing is initialized or loaded. A rewarded ad is then loaded in
 * advance and again after each showing, while an interstitial loads only on request. Scripted
 * skips and failures stick to the next ad loaded, not to one that is already waiting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/server/ads/MobileAdsProvider.h"
#include "framework/server/consent/GDPRModule.h"
#include "local/phone/ads/PhoneAds.h"

namespace PhoneTests {
using namespace Tarnwick::Core;
using Engine::Ref;
using Response = MobileAdsProvider::ShowInterstitialResponse;

/// The ad provider over the phone's placeholder ads, with the sound it mutes.
class PhoneAdsTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
        auto object = Engine::GameObject::Create("Ads");
        sounds = object->AddComponent<SoundsManager>();
        sounds->SetMusicVolume(1);
        // Music has to be playing, because the mute checks read the first music source.
        sounds->PlayMusic(Tone());
        provider = object->AddComponent<MobileAdsProvider>();
        provider->Construct(sounds, ads);
        // Closes are kept apart from the other events, so that each list can be compared whole.
        provider->RewardAdClosed.Add(this, [this](bool success, const std::string& source) {
            closes.push_back((success ? "paid " : "unpaid ") + source);
        });
        provider->RewardedAdUpdatedState.Add(this, [this] { events.push_back("rewarded state"); });
        provider->InterstitialAdUpdatedState.Add(this, [this] { events.push_back("interstitial state"); });
        provider->InterstitialAdProcessed.Add(
            this, [this](Response response) { events.push_back("processed " + std::to_string(int(response))); });
    }
    static Ref<SoundEntry> Tone() {
        std::vector<int16_t> samples(4410);
        // A step of 0.0628 radians is about 100 samples per wave, or roughly 441 Hz at 44,100
        // samples a second; 4410 samples last 0.1 s. The peak of 16,000 fits into 16 bits.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(16000 * std::sin(static_cast<double>(i) * 0.0628));
        auto entry = Engine::New<SoundEntry>();
        entry->SetClip(Engine::New<Engine::AudioClip>("tone", std::move(samples), 1, 44100));
        return entry;
    }
    bool MusicMuted() const { return sounds->musicSources().front()->mute(); }
    void Consent() {
        // Hands the decision straight to the provider. The frames that follow let the ads start
        // and the first rewarded ad load.
        provider->AcceptConsent(Engine::New<GdprConsent>(7));
        RunFrames(5);
    }

    Ref<Kelvo::Local::PhoneAds> ads = Engine::New<Kelvo::Local::PhoneAds>();
    Ref<SoundsManager> sounds;
    Ref<MobileAdsProvider> provider;
    std::vector<std::string> closes, events;
};

TEST_F(PhoneAdsTest, NothingIsShownOrLoadedBeforeConsent) {
    RunFrames(5);
    EXPECT_FALSE(provider->ShowRewardAd("shop"));
    EXPECT_FALSE(provider->ShowInterstitial());
    // Before consent a refused interstitial does not even raise its processed event; after consent
    // the same refusal does.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(CountLines("#Ads#"), 0u);
    EXPECT_EQ(ads->initializations(), 0);
}

TEST_F(PhoneAdsTest, InASceneItStartsOnTheDecisionOfTheConsentModule) {
    // The module tells only the services bound beside it; a manager of a scene waits for the decision itself.
    auto consent = Engine::GameObject::Create("Consent")->AddComponent<GDPRModule>();
    consent->Construct({});
    // Constructed a second time, now with the consent module that SetUp leaves out.
    provider->Construct(sounds, ads, {Ref<IGDPRModule>(consent)});
    // Not awaited, because it waits for a decision that is given only further down.
    provider->InitAsync().Forget();
    RunFrames(5);
    EXPECT_EQ(ads->initializations(), 0);
    consent->GiveConsent(7);
    RunFrames(5);
    EXPECT_EQ(ads->initializations(), 1);
    EXPECT_TRUE(provider->isRewardedAdAvailable());
}

TEST_F(PhoneAdsTest, ARewardedAdMutesTheSoundAndReportsOneCloseWithItsSource) {
    Consent();
    ASSERT_TRUE(provider->isRewardedAdAvailable());
    EXPECT_FALSE(provider->isInterstitialAdAvailable()) << "not preloaded";
    ASSERT_TRUE(provider->ShowRewardAd("shop"));
    RunFrames(3);
    EXPECT_TRUE(ads->showing()) << "the placeholder covers the screen";
    EXPECT_TRUE(MusicMuted());
    // The refused call still leaves its mark: its source replaces the one noted for the ad on
    // screen, so the single close below names daily and not shop.
    EXPECT_FALSE(provider->ShowRewardAd("daily")) << "the ad on screen cannot be shown again";
    RunFrames(200);
    EXPECT_FALSE(MusicMuted());
    EXPECT_EQ(closes, (std::vector<std::string>{"paid daily"})) << "the later request's source";
    EXPECT_EQ(CountLines("#Ads# Reward earned: 1 reward"), 1u);
    EXPECT_TRUE(provider->isRewardedAdAvailable()) << "the next ad was loaded";

    ads->SkipNextAd();
    RunFrames(1);
    // The ad loaded before the skip was scripted is the one shown now; the skip applies to the next load.
    ASSERT_TRUE(provider->ShowRewardAd("chest"));
    RunFrames(200);
    ASSERT_TRUE(provider->ShowRewardAd("crate"));
    RunFrames(200);
    // The ad shown for chest was loaded before the skip was scripted and pays; the one loaded
    // after it carries the skip, so crate closes unpaid.
    EXPECT_EQ(closes, (std::vector<std::string>{"paid daily", "paid chest", "unpaid crate"}));
}

TEST_F(PhoneAdsTest, ARewardedAdThatFailsToShowClosesUnpaidAndLoadsAgain) {
    // Scripted before consent, so that the ad loaded in advance is the one that fails.
    ads->FailNextShow("no fill");
    Consent();
    events.clear();
    const int loads = ads->loads();
    // True means only that the show was started; the failure arrives in the frames that follow.
    ASSERT_TRUE(provider->ShowRewardAd("shop"));
    RunFrames(5);
    EXPECT_EQ(closes, (std::vector<std::string>{"unpaid shop"}));
    EXPECT_EQ(events.front(), "rewarded state");
    EXPECT_EQ(CountLines("#Ads# Reward ad failed to display with message: no fill"), 1u);
    EXPECT_EQ(ads->loads(), loads + 1);
    EXPECT_FALSE(MusicMuted());
}

TEST_F(PhoneAdsTest, AnInterstitialLoadsWhenAskedAndReportsItsShowing) {
    // The first load after consent is the rewarded ad's, so it takes this failure and the
    // interstitial's later load is not affected.
    ads->FailNextLoad("offline");
    Consent();
    EXPECT_EQ(CountLines("#Ads# Reward ad failed to load with message: offline"), 1u);
    EXPECT_FALSE(provider->isRewardedAdAvailable()) << "no retry of its own";
    events.clear();
    EXPECT_FALSE(provider->ShowInterstitial());
    // Response 0 goes with a request refused because no ad was loaded. Further down, 2 follows a
    // completed showing and 1 a failed one.
    EXPECT_EQ(events, (std::vector<std::string>{"processed 0"}));

    provider->CacheInterstitialAdIfNeeded();
    // The first request's load is still running, as no frame has passed since.
    provider->CacheInterstitialAdIfNeeded();
    EXPECT_EQ(CountLines("#Ads# Try load interstitial ad"), 0u) << "a cache request skips a running load quietly";
    RunFrames(3);
    ASSERT_TRUE(provider->isInterstitialAdAvailable());
    events.clear();
    ASSERT_TRUE(provider->ShowInterstitial());
    RunFrames(3);
    EXPECT_TRUE(MusicMuted());
    RunFrames(200);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial state", "processed 2"}));
    // Unlike a rewarded ad, a shown interstitial is not replaced by itself.
    EXPECT_FALSE(provider->isInterstitialAdAvailable());
    EXPECT_FALSE(MusicMuted());

    // Has to come before the cache request, whose load picks the failure up.
    ads->FailNextShow("no fill");
    provider->CacheInterstitialAdIfNeeded();
    RunFrames(3);
    events.clear();
    ASSERT_TRUE(provider->ShowInterstitial());
    RunFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial state", "processed 1"}));
    EXPECT_EQ(CountLines("#Ads# Interstitial ad failed to display with message: no fill"), 1u);
    EXPECT_FALSE(provider->isInterstitialAdAvailable()) << "nothing reloads it until asked";
}

}  // namespace PhoneTests
