/*
 * Keeps two ad slots, rewarded and interstitial, over one PhoneAds network and turns what happens
 * to their ads into listener events. An ad moves from a load, during which a loading flag blocks a
 * second one, into its slot, and from there to m_Showing when it is shown. Loads are ignored until
 * the delayed step of Init has set m_Started. The rewarded slot fills itself again after an ad
 * closes or fails to show, while an interstitial loads only when LoadInterstitial is called.
 */
#include "local/phone/ads/PhoneAdMediation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "local/phone/PhoneLater.h"

namespace Kelvo::Local {

using Tarnwick::Core::IAdMediationListener;
using Tarnwick::Core::IMobileAd;

namespace {
// These ids only label the ads: whether an ad pays a reward depends on which load method of the
// network is called.
constexpr const char* kRewardedUnit = "mediation-rewarded";
constexpr const char* kInterstitialUnit = "mediation-interstitial";
}  // namespace

// The template can be defined in this source file because it is private and its callers are all
// here.
template <class Call>
void PhoneAdMediation::Tell(Call call) const {
    // A listener may remove itself while it is told.
    const auto listeners = m_Listeners;
    // The loop runs over the copy, so a listener removed meanwhile still hears this event, and one
    // added meanwhile hears only later ones.
    for (const auto& listener : listeners) call(*listener);
}

void PhoneAdMediation::AddListener(Engine::Ref<IAdMediationListener> listener) {
    m_Listeners.push_back(std::move(listener));
}

// Drops every entry equal to the listener, so one that was added twice, and was told twice, is
// gone after one call.
void PhoneAdMediation::RemoveListener(const Engine::Ref<IAdMediationListener>& listener) {
    std::erase(m_Listeners, listener);
}

void PhoneAdMediation::Init(const std::string& appKey) {
    m_AppKey = appKey;
    PhoneLater(this, [this] {
        // Must be set before the load below, which returns at once while m_Started is false.
        m_Started = true;
        Tell([](IAdMediationListener& listener) { listener.OnInitializationCompleted(); });
        LoadRewardedVideo();
    }).Forget();
}

void PhoneAdMediation::LoadRewardedVideo() {
    // An ad on screen does not block a load, since it has already left m_Rewarded for m_Showing.
    if (!m_Started || m_RewardedLoading || IsRewardedVideoAvailable()) return;
    m_RewardedLoading = true;
    ++m_RewardedLoads;
    // A strong reference keeps this object alive until the network answers.
    Engine::Ref<PhoneAdMediation> keep(this);
    m_Network->LoadRewarded(kRewardedUnit, [keep](Engine::Ref<IMobileAd> ad, std::optional<std::string> error) {
        keep->OnRewardedLoaded(std::move(ad), std::move(error));
    });
}

void PhoneAdMediation::OnRewardedLoaded(Engine::Ref<IMobileAd> ad, std::optional<std::string> error) {
    // Cleared before the listeners are told, so that one of them may start another load from its
    // event. A failed load is not retried here.
    m_RewardedLoading = false;
    m_Rewarded = error ? Engine::Ref<IMobileAd>() : std::move(ad);
    if (!m_Rewarded) return Tell([](IAdMediationListener& listener) { listener.OnRewardedVideoUnavailable(); });
    // Weak, because this object holds the ad and the ad holds these callbacks: a strong reference
    // would close a cycle.
    Engine::Weak<PhoneAdMediation> self(this);
    m_Rewarded->SetListener({
        .opened =
            [self] {
                if (auto sdk = self.Lock()) sdk->ReportImpression();
            },
        .closed =
            [self] {
                auto sdk = self.Lock();
                if (!sdk) return;
                sdk->Tell([](IAdMediationListener& listener) { listener.OnRewardedVideoClosed(); });
                sdk->LoadRewardedVideo();
            },
        .failedToShow =
            [self](std::optional<std::string> message) {
                auto sdk = self.Lock();
                if (!sdk) return;
                sdk->Tell([message](IAdMediationListener& listener) { listener.OnRewardedVideoShowFailed(message); });
                sdk->LoadRewardedVideo();
            },
    });
    // Told last, when the slot is filled and the callbacks are set, so a listener can show the ad
    // from this event.
    Tell([](IAdMediationListener& listener) { listener.OnRewardedVideoAvailable(); });
}

void PhoneAdMediation::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        // The failure arrives later, like the other outcomes, and not inside the caller's own
        // call.
        PhoneLater(this, [this] {
            Tell([](IAdMediationListener& listener) { listener.OnRewardedVideoShowFailed("no ad is loaded"); });
        }).Forget();
        return;
    }
    // The network's ad lives while it is on screen only as long as someone holds it.
    m_Showing = std::exchange(m_Rewarded, {});
    Engine::Weak<PhoneAdMediation> self(this);
    m_Showing->Show([self](const Tarnwick::Core::AdReward* reward) {
        auto sdk = self.Lock();
        if (!sdk) return;
        std::optional<Tarnwick::Core::MediationReward> paid;
        // PhoneAd passes a pointer to a local of its coroutine, so the reward is copied: type
        // "reward" with amount 1 becomes a MediationReward of the same values.
        if (reward) paid = Tarnwick::Core::MediationReward{reward->type, static_cast<int32_t>(reward->amount)};
        sdk->Tell([paid](IAdMediationListener& listener) { listener.OnRewardedVideoRewarded(paid); });
    });
}

void PhoneAdMediation::LoadInterstitial() {
    if (!m_Started || m_InterstitialLoading || IsInterstitialReady()) return;
    m_InterstitialLoading = true;
    // Counts the loads that reach the network, not the calls turned away above.
    ++m_InterstitialLoads;
    Engine::Ref<PhoneAdMediation> keep(this);
    m_Network->LoadInterstitial(kInterstitialUnit, [keep](Engine::Ref<IMobileAd> ad, std::optional<std::string> error) {
        keep->OnInterstitialLoaded(std::move(ad), std::move(error));
    });
}

void PhoneAdMediation::OnInterstitialLoaded(Engine::Ref<IMobileAd> ad, std::optional<std::string> error) {
    m_InterstitialLoading = false;
    m_Interstitial = error ? Engine::Ref<IMobileAd>() : std::move(ad);
    if (!m_Interstitial)
        return Tell([error](IAdMediationListener& listener) { listener.OnInterstitialLoadFailed(error); });
    // Weak for the same reason as with the rewarded ad. None of these callbacks loads the next
    // interstitial.
    Engine::Weak<PhoneAdMediation> self(this);
    m_Interstitial->SetListener({
        .opened =
            [self] {
                auto sdk = self.Lock();
                if (!sdk) return;
                sdk->ReportImpression();
                sdk->Tell([](IAdMediationListener& listener) {
                    listener.OnInterstitialOpened();
                    listener.OnInterstitialShowSucceeded();
                });
            },
        .closed =
            [self] {
                if (auto sdk = self.Lock())
                    sdk->Tell([](IAdMediationListener& listener) { listener.OnInterstitialClosed(); });
            },
        .failedToShow =
            [self](std::optional<std::string> message) {
                if (auto sdk = self.Lock())
                    sdk->Tell(
                        [message](IAdMediationListener& listener) { listener.OnInterstitialShowFailed(message); });
            },
    });
    Tell([](IAdMediationListener& listener) { listener.OnInterstitialReady(); });
}

void PhoneAdMediation::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        PhoneLater(this, [this] {
            Tell([](IAdMediationListener& listener) { listener.OnInterstitialShowFailed("no ad is loaded"); });
        }).Forget();
        return;
    }
    m_Showing = std::exchange(m_Interstitial, {});
    // An interstitial has no reward to pay, and Play tests the empty function before it would call
    // it.
    m_Showing->Show({});
}

// Every ad that opens, of either kind, reports the same fixed impression.
void PhoneAdMediation::ReportImpression() const {
    const Tarnwick::Core::AdImpression impression{"phone", 0.01};
    Tell([impression](IAdMediationListener& listener) { listener.OnImpressionDataReady(impression); });
}

}  // namespace Kelvo::Local
