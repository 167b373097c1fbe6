/*
 * Loads a rewarded ad, shows it and reports whether the player earned the reward. ShowRewardAd
 * starts a coroutine that waits frame by frame until the close or failure callback lowers
 * m_AdShown; it then restores the sound, starts the next load and raises the close event. SDK
 * callbacks may come on any thread, so most reactions are posted to the main loop, but the loaded
 * ad and the earned flag are stored directly.
 */
#include "framework/server/ads/MobileAdsRewarded.h"

#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Wait.h"
#include "framework/server/ads/MobileAdsProvider.h"

namespace Tarnwick::Core {

using Engine::Log;

namespace {

/// Runs a slot's reaction to an SDK callback on the main loop, unless the slot has gone by then.
template <class Work>
void OnMainLoop(Engine::Weak<MobileAdsRewarded> slot, Work work) {
    Engine::MainThread::Post([slot, work] {
        if (auto alive = slot.Lock()) work(*alive);
    });
}

}  // namespace

Engine::Ref<MobileAdsRewarded> MobileAdsRewarded::CreateAndInit(const Engine::Ref<MobileAdsSettings>& settings,
                                                                MobileAdsProvider& owner) {
    if (settings->rewardedAdId().empty()) return {};
    auto slot = Engine::New<MobileAdsRewarded>(Engine::Weak<MobileAdsProvider>(&owner), settings->rewardedAdId());
    slot->CreateAndLoadRewardedAd();
    return slot;
}

void MobileAdsRewarded::CacheAdIfNeeded() {
    // After a failed load the held ad is null and the flag is down, so this call is what starts
    // another attempt.
    if (!m_RewardedAd && !m_LoadingStarted) CreateAndLoadRewardedAd();
}

void MobileAdsRewarded::CreateAndLoadRewardedAd() {
    auto owner = m_Owner.Lock();
    if (!owner) return;
    if (m_LoadingStarted) {
        Log::Warning("#Ads# Try load rewarded ad while loading is in progress, skipping");
        return;
    }
    m_LoadingStarted = true;
    // The slot lives as long as the provider holds it, and the SDK answers a load only once.
    Engine::Ref<MobileAdsRewarded> keep(this);
    owner->sdk().LoadRewarded(m_AdId, [keep](Engine::Ref<IMobileAd> ad, std::optional<std::string> error) {
        keep->OnAdLoaded(std::move(ad), std::move(error));
    });
}

void MobileAdsRewarded::OnAdLoaded(Engine::Ref<IMobileAd> ad, std::optional<std::string> error) {
    Engine::Weak<MobileAdsRewarded> self(this);
    if (error || !ad) {
        const std::string text = error ? "#Ads# Reward ad failed to load with message: " + *error
                                       : "#Ads# Reward ad failed to load with null ad";
        OnMainLoop(self, [text](MobileAdsRewarded& slot) {
            Log::Warning("{}", text);
            slot.m_RewardedAd = {};
            if (auto owner = slot.m_Owner.Lock()) owner->OnRewardedAdUpdatedState();
            // Lowered after the event, so a handler that calls CacheAdIfNeeded from inside it is
            // turned away; a retry works only once this step has finished.
            slot.m_LoadingStarted = false;
        });
        return;
    }
    m_RewardedAd = ad;
    // Weak captures again keep the ad, which the slot owns, from owning the slot in return.
    m_RewardedAd->SetListener(AdScreenListener{
        [self] { OnMainLoop(self, [](MobileAdsRewarded& slot) { slot.OnAdEnterFullscreen(); }); },
        [self] { OnMainLoop(self, [](MobileAdsRewarded& slot) { slot.OnAdFullScreenContentClosed(); }); },
        [self](std::optional<std::string> message) {
            OnMainLoop(self, [message](MobileAdsRewarded& slot) { slot.OnAdFullScreenContentFailed(message); });
        }});
    m_LoadingStarted = false;
    OnMainLoop(self, [](MobileAdsRewarded& slot) {
        Log::Info("#Ads# Reward ad loaded");
        if (auto owner = slot.m_Owner.Lock()) {
            owner->OnRewardedAdReady();
            owner->OnRewardedAdUpdatedState();
        }
    });
}

bool MobileAdsRewarded::ShowRewardAd(std::string source) {
    Log::Info("#Ads# Show Reward Ad from {} source", source);
    m_LastSource = source;
    auto owner = m_Owner.Lock();
    if (!owner || !isAdAvailable()) {
        Log::Warning("#Ads# Reward ad is not ready yet.");
        return false;
    }
    // Cleared before each show, so a reward from the previous ad cannot count for this one.
    m_EarnedReward = false;
    owner->OnRewardedAdStartToShow(source);
    // The routine outlives this call: true means the showing has started, and the result comes
    // later through OnRewardAdClosed.
    owner->StartRoutine(StartWatching());
    return true;
}

Engine::Task<> MobileAdsRewarded::StartWatching() {
    // Must be set before Show, because a close or failure lowers it; set afterwards, it could
    // overwrite that signal and leave the loop waiting forever.
    m_AdShown = true;
    Engine::Weak<MobileAdsRewarded> self(this);
    m_RewardedAd->Show([self](const AdReward* reward) {
        // The flag is set where the network reports it, so that a close posted right after still sees it.
        if (auto slot = self.Lock()) slot->OnRewardEarned(reward);
    });
    while (m_AdShown) co_await Engine::Wait::NextFrame();
    auto owner = m_Owner.Lock();
    // Reached after a failed show as well, so the sound comes back on either way.
    if (owner) owner->DoAdColed();
    m_RewardedAd->Destroy();
    // The destroyed ad stays referenced until the load answers, with a new ad or with null on
    // failure. If the provider has gone, no load starts.
    CreateAndLoadRewardedAd();
    // Raised once per started show. For example, an ad closed early gives false with the source,
    // and so does one that failed to open.
    if (owner) owner->OnRewardAdClosed(m_EarnedReward, m_LastSource);
    Log::Info("#Ads# Reward Ad Watching end");
}

void MobileAdsRewarded::OnAdEnterFullscreen() {
    if (auto owner = m_Owner.Lock()) owner->DoAdShown();
}

void MobileAdsRewarded::OnRewardEarned(const AdReward* reward) {
    m_EarnedReward = true;
    std::optional<AdReward> earned;
    // Copied by value, since the posted log line runs after this call has returned and must not
    // rely on the network's pointer.
    if (reward) earned = *reward;
    OnMainLoop(Engine::Weak<MobileAdsRewarded>(this), [earned](MobileAdsRewarded& /*slot*/) {
        if (earned)
            Log::Info("#Ads# Reward earned: {} {}", earned->amount, earned->type);
        else
            Log::Info("#Ads# Reward earned");
    });
}

void MobileAdsRewarded::OnAdFullScreenContentClosed() {
    Log::Info("#Ads# Reward Ad Closed");
    // Does no cleanup itself; it only releases the loop in StartWatching, which destroys the ad
    // and reports the close.
    m_AdShown = false;
    if (auto owner = m_Owner.Lock()) owner->OnRewardedAdUpdatedState();
}

void MobileAdsRewarded::OnAdFullScreenContentFailed(std::optional<std::string> message) {
    Log::Warning("#Ads# Reward ad failed to display with message: {}", message.value_or(""));
    m_AdShown = false;
    if (auto owner = m_Owner.Lock()) owner->OnRewardedAdUpdatedState();
}

}  // namespace Tarnwick::Core
