#pragma once
#include <vector>

#include "framework/server/ads/IAdMediationSdk.h"
#include "local/phone/ads/PhoneAds.h"

namespace Kelvo::Local {

/// The phone's ad-mediation SDK over its placeholder ad network: once started it loads a rewarded video by itself,
/// and again after each one is shown, so a rewarded ad is ready without being asked for; interstitials load when
/// asked. The network's scripts (failures, skips, length) apply to its ads.
class PhoneAdMediation : public Engine::Object, public Tarnwick::Core::IAdMediationSdk {
public:
    explicit PhoneAdMediation(Engine::Ref<PhoneAds> network) : m_Network(std::move(network)) {}

    void AddListener(Engine::Ref<Tarnwick::Core::IAdMediationListener> listener) override;
    void RemoveListener(const Engine::Ref<Tarnwick::Core::IAdMediationListener>& listener) override;
    void Init(const std::string& appKey) override;
    void SetConsent(bool consent) override { m_Consent = consent; }
    bool IsRewardedVideoAvailable() const override { return m_Rewarded && m_Rewarded->CanShowAd(); }
    bool IsInterstitialReady() const override { return m_Interstitial && m_Interstitial->CanShowAd(); }
    void LoadRewardedVideo() override;
    void LoadInterstitial() override;
    void ShowRewardedVideo() override;
    void ShowInterstitial() override;
    void OnApplicationPause(bool paused) override { m_Paused = paused; }

    bool started() const { return m_Started; }
    bool consent() const { return m_Consent; }
    bool paused() const { return m_Paused; }
    const std::string& appKey() const { return m_AppKey; }
    int rewardedLoads() const { return m_RewardedLoads; }
    int interstitialLoads() const { return m_InterstitialLoads; }

private:
    template <class Call>
    void Tell(Call call) const;
    void OnRewardedLoaded(Engine::Ref<Tarnwick::Core::IMobileAd> ad, std::optional<std::string> error);
    void OnInterstitialLoaded(Engine::Ref<Tarnwick::Core::IMobileAd> ad, std::optional<std::string> error);
    void ReportImpression() const;

    Engine::Ref<PhoneAds> m_Network;
    std::vector<Engine::Ref<Tarnwick::Core::IAdMediationListener>> m_Listeners;
    Engine::Ref<Tarnwick::Core::IMobileAd> m_Rewarded;
    Engine::Ref<Tarnwick::Core::IMobileAd> m_Interstitial;
    Engine::Ref<Tarnwick::Core::IMobileAd> m_Showing;
    std::string m_AppKey;
    bool m_Started = false;
    bool m_Consent = false;
    bool m_Paused = false;
    bool m_RewardedLoading = false;
    bool m_InterstitialLoading = false;
    int m_RewardedLoads = 0;
    int m_InterstitialLoads = 0;
};

}  // namespace Kelvo::Local
