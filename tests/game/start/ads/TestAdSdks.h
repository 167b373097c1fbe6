/*
 * Stands in for the ad and attribution SDKs without any network, and plays their callbacks to the
 * registered listeners on later frames. A call on the mediation SDK changes its state and starts a
 * small coroutine, which waits some frames, updates the flags and then tells the listeners.
 * Nothing loads until Init has been called and a frame has passed. A test scripts the next outcome
 * through the public flags and reads the counters, while the attribution SDK just records what it
 * is given.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"
#include "framework/server/ads/IAdMediationSdk.h"
#include "framework/server/ads/IAttributionSdk.h"

namespace AdsTests {

/// A mediation SDK that answers on later frames as the phone's does: a rewarded video is ready by itself after the
/// start and after each show, an interstitial when asked; scripts make the next load fail, the next show fail or
/// the player skip the next ad.
class TestMediationSdk : public Engine::Object, public Tarnwick::Core::IAdMediationSdk {
public:
    using Listener = Tarnwick::Core::IAdMediationListener;

    void AddListener(Engine::Ref<Listener> listener) override { m_Listeners.push_back(std::move(listener)); }
    void RemoveListener(const Engine::Ref<Listener>& listener) override { std::erase(m_Listeners, listener); }
    void Init(const std::string& key) override {
        appKey = key;
        // Counted from this call, the listeners hear of the start on frame 1, and the first
        // rewarded video, asked for at that moment, is ready on frame 2.
        After(1, [this] {
            started = true;
            Tell([](Listener& listener) { listener.OnInitializationCompleted(); });
            LoadRewardedVideo();
        }).Forget();
    }
    void SetConsent(bool /*consent*/) override {}
    bool IsRewardedVideoAvailable() const override { return m_RewardedReady; }
    bool IsInterstitialReady() const override { return m_InterstitialReady; }
    void LoadRewardedVideo() override {
        // A request is dropped before the start, while a load is under way and while a video is
        // waiting, so rewardedLoads counts loads really begun, failed ones included.
        if (!started || m_RewardedLoading || m_RewardedReady) return;
        ++rewardedLoads;
        m_RewardedLoading = true;
        After(1, [this] {
            // The flag is cleared before the listeners are told, so one that answers a failure by
            // asking again gets a new load. Without such a request no further load follows a
            // failed one.
            m_RewardedLoading = false;
            if (std::exchange(failNextLoad, false))
                return Tell([](Listener& listener) { listener.OnRewardedVideoUnavailable(); });
            m_RewardedReady = true;
            Tell([](Listener& listener) { listener.OnRewardedVideoAvailable(); });
        }).Forget();
    }
    void LoadInterstitial() override {
        // Unlike the rewarded video, an interstitial is not loaded by the start or by the closing
        // of the last one; somebody has to ask.
        if (!started || m_InterstitialReady) return;
        ++interstitialLoads;
        After(1, [this] {
            m_InterstitialReady = true;
            Tell([](Listener& listener) { listener.OnInterstitialReady(); });
        }).Forget();
    }
    void ShowRewardedVideo() override {
        m_RewardedReady = false;
        // Both scripts are used up by this call and not by the later frames, so a flag set after
        // it applies to the following show. If both are set, the failure wins and the skip is
        // spent with it.
        const bool fail = std::exchange(failNextShow, false), skip = std::exchange(skipNext, false);
        After(1, [this, fail, skip] {
            if (fail) {
                Tell([](Listener& listener) { listener.OnRewardedVideoShowFailed("no fill"); });
                return LoadRewardedVideo();
            }
            showing = true;
            Tell(
                [](Listener& listener) { listener.OnImpressionDataReady(Tarnwick::Core::AdImpression{"test", 0.01}); });
            // With adFrames at 10, the ad opens on frame 1 after the call and closes on frame 11,
            // and the next video is ready on frame 12. The reward is told before the closing,
            // while showing is still true; a skipped ad gives the closing alone.
            After(adFrames, [this, skip] {
                if (!skip) Tell([](Listener& listener) { listener.OnRewardedVideoRewarded({{"reward", 1}}); });
                showing = false;
                Tell([](Listener& listener) { listener.OnRewardedVideoClosed(); });
                LoadRewardedVideo();
            }).Forget();
        }).Forget();
    }
    void ShowInterstitial() override {
        m_InterstitialReady = false;
        After(1, [this] {
            showing = true;
            Tell([](Listener& listener) {
                listener.OnInterstitialOpened();
                listener.OnInterstitialShowSucceeded();
            });
            After(adFrames, [this] {
                showing = false;
                Tell([](Listener& listener) { listener.OnInterstitialClosed(); });
            }).Forget();
        }).Forget();
    }
    void OnApplicationPause(bool /*paused*/) override {}

    bool failNextLoad = false;
    bool failNextShow = false;
    bool skipNext = false;
    int adFrames = 10;
    bool started = false;
    bool showing = false;
    std::string appKey;
    int rewardedLoads = 0;
    int interstitialLoads = 0;

private:
    // The work is taken by value, so the coroutine keeps its own copy after the caller has
    // returned. The lambdas passed in hold a plain this, so the SDK has to live until the wait is
    // over.
    Engine::Task<> After(int frames, std::function<void()> work) {
        for (int i = 0; i < frames; ++i) co_await Engine::Wait::NextFrame();
        work();
    }
    template <class Call>
    void Tell(Call call) {
        // Walks a copy of the list, so a listener may add or remove listeners from within its
        // callback. One removed during the round is still alive and is still called in it.
        for (const auto& listener : std::vector(m_Listeners)) call(*listener);
    }

    std::vector<Engine::Ref<Listener>> m_Listeners;
    bool m_RewardedReady = false;
    bool m_RewardedLoading = false;
    bool m_InterstitialReady = false;
};

/// An attribution SDK that keeps the ad revenue it is told of.
class TestAttributionSdk : public Engine::Object, public Tarnwick::Core::IAttributionSdk {
public:
    void Init(const std::string& /*devKey*/, const std::string& /*appId*/, bool /*getConversionData*/) override {}
    void SetDebug(bool /*debug*/) override {}
    void StartPurchaseConnector(const Tarnwick::Core::PurchaseConnectorOptions& /*options*/) override {}
    void StartAdRevenue(bool /*debug*/) override {}
    void Start() override {}
    // Keeps network, mediation number and currency as one line, such as "net 3 USD" for the enum
    // value 3; the amount is left out.
    void LogAdRevenue(const Tarnwick::Core::AttributedAdRevenue& revenue) override {
        reports.push_back(revenue.adNetwork + " " + std::to_string(static_cast<int>(revenue.mediationNetwork)) + " " +
                          revenue.currency);
    }
    std::vector<std::string> reports;
};

}  // namespace AdsTests
