/*
 * Carries one interstitial ad from load to show to disposal, and reports each stage to the
 * provider. A load's answer is stored on whatever thread the SDK uses, while the provider's events
 * are raised from the main loop. After a close or a failed show the slot empties itself and does
 * not reload; a later cache or load call has to fill it.
 */
#include "framework/server/ads/MobileAdsInterstitial.h"

#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"
#include "framework/server/ads/MobileAdsProvider.h"

namespace Tarnwick::Core {

using Engine::Log;

namespace {

/// Runs a slot's reaction to an SDK callback on the main loop, unless the slot has gone by then.
template <class Work>
void OnMainLoop(Engine::Weak<MobileAdsInterstitial> slot, Work work) {
    Engine::MainThread::Post([slot, work] {
        if (auto alive = slot.Lock()) work(*alive);
    });
}

}  // namespace

Engine::Ref<MobileAdsInterstitial> MobileAdsInterstitial::CreateAndInit(const Engine::Ref<MobileAdsSettings>& settings,
                                                                        MobileAdsProvider& owner) {
    if (settings->interstitialAdId().empty()) return {};
    auto slot =
        Engine::New<MobileAdsInterstitial>(Engine::Weak<MobileAdsProvider>(&owner), settings->interstitialAdId());
    // Without this setting the slot starts empty, and the first load waits for a call to
    // CacheAdIfNeeded or CreateAndLoadAd.
    if (settings->preloadInterstitialAfterInit()) slot->CreateAndLoadAd();
    return slot;
}

void MobileAdsInterstitial::CacheAdIfNeeded() {
    // Tests for a held ad, not for one that can be shown, so a slot must drop its used ad before
    // this will load another.
    if (!m_Ad && !m_LoadingStarted) CreateAndLoadAd();
}

void MobileAdsInterstitial::CreateAndLoadAd() {
    auto owner = m_Owner.Lock();
    if (!owner) return;
    if (m_LoadingStarted) {
        Log::Warning("#Ads# Try load interstitial ad while loading is in progress, skipping");
        return;
    }
    // Raised before the request goes out, since the answer may come on another thread and lowers
    // the flag again.
    m_LoadingStarted = true;
    // The slot lives as long as the provider holds it, and the SDK answers a load only once.
    Engine::Ref<MobileAdsInterstitial> keep(this);
    owner->sdk().LoadInterstitial(m_AdId, [keep](Engine::Ref<IMobileAd> ad, std::optional<std::string> error) {
        keep->OnAdLoaded(std::move(ad), std::move(error));
    });
}

void MobileAdsInterstitial::OnAdLoaded(Engine::Ref<IMobileAd> ad, std::optional<std::string> error) {
    Engine::Weak<MobileAdsInterstitial> self(this);
    if (error || !ad) {
        if (!error) m_LoadingStarted = false;
        const std::string text = error ? "#Ads# Interstitial ad failed to load with message: " + *error
                                       : "#Ads# Interstitial ad failed to load null ad";
        OnMainLoop(self, [text](MobileAdsInterstitial& slot) {
            Log::Warning("{}", text);
            slot.m_Ad = {};
            if (auto owner = slot.m_Owner.Lock()) owner->OnInterstitialAdUpdatedState();
            slot.m_LoadingStarted = false;
        });
        return;
    }
    m_Ad = ad;
    // The ad is held by the slot and holds these callbacks, so they capture a weak reference; a
    // strong one would form a cycle that keeps both alive.
    m_Ad->SetListener(
        AdScreenListener{[self] { OnMainLoop(self, [](MobileAdsInterstitial& slot) { slot.OnAdOpened(); }); },
                         [self] { OnMainLoop(self, [](MobileAdsInterstitial& slot) { slot.OnAdClosed(); }); },
                         [self](std::optional<std::string> message) {
                             OnMainLoop(self, [message](MobileAdsInterstitial& slot) { slot.OnAdFailed(message); });
                         }});
    m_LoadingStarted = false;
    // The ad is already stored by now, so isAdAvailable may turn true slightly before the ready
    // event is raised.
    OnMainLoop(self, [](MobileAdsInterstitial& slot) {
        Log::Info("#Ads# Interstitial ad loaded");
        if (auto owner = slot.m_Owner.Lock()) {
            owner->OnInterstitialAdReady();
            owner->OnInterstitialAdUpdatedState();
        }
    });
}

bool MobileAdsInterstitial::ShowAd() {
    Log::Info("#Ads# Show Interstitial Ad");
    if (isAdAvailable()) {
        // An interstitial pays no reward, hence the empty callback. True means only that showing
        // was requested; the outcome follows as Showed or FailedToShow through
        // OnInterstitialAdProcessed.
        m_Ad->Show({});
        return true;
    }
    Log::Warning("#Ads# Interstitial ad is not ready yet.");
    if (auto owner = m_Owner.Lock()) owner->OnInterstitialAdProcessed(ShowInterstitialResponse::NoAd);
    return false;
}

void MobileAdsInterstitial::OnAdOpened() {
    if (auto owner = m_Owner.Lock()) owner->DoAdShown();
}

void MobileAdsInterstitial::Forget() {
    if (m_Ad) m_Ad->Destroy();
    m_Ad = {};
}

void MobileAdsInterstitial::OnAdClosed() {
    Log::Info("#Ads# Interstitial Ad Closed");
    // Emptied before the provider is looked up, so the ad is destroyed even when the provider has
    // gone, and event handlers already see an empty slot that they may refill.
    Forget();
    auto owner = m_Owner.Lock();
    if (!owner) return;
    owner->DoAdColed();
    owner->OnInterstitialAdUpdatedState();
    owner->OnInterstitialAdProcessed(ShowInterstitialResponse::Showed);
}

void MobileAdsInterstitial::OnAdFailed(std::optional<std::string> message) {
    Log::Warning("#Ads# Interstitial ad failed to display with message: {}", message.value_or(""));
    Forget();
    auto owner = m_Owner.Lock();
    if (!owner) return;
    // Restores the sound on this path too, whether or not the ad had opened and muted it.
    owner->DoAdColed();
    owner->OnInterstitialAdUpdatedState();
    owner->OnInterstitialAdProcessed(ShowInterstitialResponse::FailedToShow);
}

}  // namespace Tarnwick::Core
