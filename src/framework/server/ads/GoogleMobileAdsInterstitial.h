#pragma once
#include <atomic>
#include <string>

#include "engine/core/Ref.h"
#include "framework/server/ads/GMASettings.h"
#include "framework/server/ads/IMobileAdsSdk.h"

namespace Tarnwick::Core {

class GoogleMobileAdsProvider;

/// The provider's interstitial slot: it loads one ad at a time, shows it once and is then empty until asked to
/// load again.
class GoogleMobileAdsInterstitial : public Engine::Object {
public:
    enum class ShowInterstitialResponse : int32_t { NoAd = 0, FailedToShow = 1, Showed = 2 };

    GoogleMobileAdsInterstitial(Engine::Weak<GoogleMobileAdsProvider> owner, std::string adId)
        : m_Owner(std::move(owner)), m_AdId(std::move(adId)) {}
    /// None when the settings name no interstitial ad unit.
    static Engine::Ref<GoogleMobileAdsInterstitial> CreateAndInit(const Engine::Ref<GMASettings>& settings,
                                                                  GoogleMobileAdsProvider& owner);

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

    Engine::Weak<GoogleMobileAdsProvider> m_Owner;
    std::string m_AdId;
    Engine::Ref<IMobileAd> m_Ad;
    std::atomic<bool> m_LoadingStarted = false;
};

}  // namespace Tarnwick::Core
