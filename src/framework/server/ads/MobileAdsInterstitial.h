#pragma once
#include <atomic>
#include <string>

#include "engine/core/Ref.h"
#include "framework/server/ads/IMobileAdsSdk.h"
#include "framework/server/ads/MobileAdsSettings.h"

namespace Tarnwick::Core {

class MobileAdsProvider;

/// The provider's interstitial slot: it loads one ad at a time, shows it once and is then empty until asked to
/// load again.
class MobileAdsInterstitial : public Engine::Object {
public:
    enum class ShowInterstitialResponse : int32_t { NoAd = 0, FailedToShow = 1, Showed = 2 };

    MobileAdsInterstitial(Engine::Weak<MobileAdsProvider> owner, std::string adId)
        : m_Owner(std::move(owner)), m_AdId(std::move(adId)) {}
    /// None when the settings name no interstitial ad unit.
    static Engine::Ref<MobileAdsInterstitial> CreateAndInit(const Engine::Ref<MobileAdsSettings>& settings,
                                                            MobileAdsProvider& owner);

    bool isAdAvailable() const { return m_Ad && m_Ad->CanShowAd(); }
    void CacheAdIfNeeded();
    void CreateAndLoadAd();
    bool ShowAd();

private:
    void OnAdLoaded(Engine::Ref<IMobileAd> ad, std::optional<std::string> error);
    void OnAdOpened();
    void OnAdClosed();
    void OnAdFailed(std::optional<std::string> message);
    void Forget();

    Engine::Weak<MobileAdsProvider> m_Owner;
    std::string m_AdId;
    Engine::Ref<IMobileAd> m_Ad;
    std::atomic<bool> m_LoadingStarted = false;
};

}  // namespace Tarnwick::Core
