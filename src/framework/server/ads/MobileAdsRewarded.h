#pragma once
#include <atomic>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/server/ads/IMobileAdsSdk.h"
#include "framework/server/ads/MobileAdsSettings.h"

namespace Tarnwick::Core {

class MobileAdsProvider;

/// The provider's rewarded slot: it loads one ad at a time, watches the showing frame by frame, answers each show
/// with one close that says whether the reward was earned, and then loads the next ad.
class MobileAdsRewarded : public Engine::Object {
public:
    MobileAdsRewarded(Engine::Weak<MobileAdsProvider> owner, std::string adId)
        : m_Owner(std::move(owner)), m_AdId(std::move(adId)) {}
    /// None when the settings name no rewarded ad unit; otherwise it starts loading at once.
    static Engine::Ref<MobileAdsRewarded> CreateAndInit(const Engine::Ref<MobileAdsSettings>& settings,
                                                        MobileAdsProvider& owner);

    bool isAdAvailable() const { return m_RewardedAd && m_RewardedAd->CanShowAd(); }
    void CacheAdIfNeeded();
    void CreateAndLoadRewardedAd();
    bool ShowRewardAd(std::string source);
    Engine::Task<> StartWatching();

private:
    void OnAdLoaded(Engine::Ref<IMobileAd> ad, std::optional<std::string> error);
    void OnAdEnterFullscreen();
    void OnAdFullScreenContentClosed();
    void OnAdFullScreenContentFailed(std::optional<std::string> message);
    void OnRewardEarned(const AdReward* reward);

    Engine::Weak<MobileAdsProvider> m_Owner;
    std::string m_AdId;
    std::string m_LastSource;
    Engine::Ref<IMobileAd> m_RewardedAd;
    std::atomic<bool> m_EarnedReward = false;
    bool m_AdShown = false;
    std::atomic<bool> m_LoadingStarted = false;
};

}  // namespace Tarnwick::Core
