#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/ads/IAdMediationSdk.h"
#include "framework/server/ads/IAttributionSdk.h"
#include "framework/server/ads/MobileAdsInterstitial.h"
#include "framework/server/consent/GdprConsent.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

/// The game's ad mediation: it starts the mediation SDK once the player allowed ads, keeps one rewarded video and
/// one interstitial cached, mutes the game while an ad covers the screen and turns the SDK's callbacks, which come
/// on other threads, into three events on the main loop. Each impression's revenue goes to the attribution SDK.
class AdMediation : public Tarnwick::Core::GameManager, public Tarnwick::Core::IGDPRManager {
public:
    using ShowInterstitialResponse = Tarnwick::Core::MobileAdsInterstitial::ShowInterstitialResponse;
    /// The bit of the consent flags that allows ads.
    static constexpr int32_t kAdsConsent = 2;

    static void Describe(Engine::Type<AdMediation>& type) {
        type.Name("Kelvo::AdMediation")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<Tarnwick::Core::IGDPRManager>()
            .Field("appKey", &AdMediation::m_AppKey);
    }
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Ref<Tarnwick::Core::IAdMediationSdk> sdk,
                   Engine::Ref<Tarnwick::Core::IAttributionSdk> attribution,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule = {});

    /// The consent holder tells only the services bound before it, and this one lives in a scene made after it:
    /// it takes the decision from the holder itself, once there is one.
    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;
    /// A later change of consent does not touch a started SDK.
    void UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> /*consent*/) override {}

    bool isRewardedAdAvailable() const { return m_Initialized && m_Sdk->IsRewardedVideoAvailable(); }
    bool isInterstitialAdAvailable() const { return m_Initialized && m_Sdk->IsInterstitialReady(); }
    bool ShowRewardAd(const std::string& source);
    bool ShowInterstitial();
    void CacheInterstitialAdIfNeeded();
    void CacheRewardedAdIfNeeded();
    bool isAdShown() const { return m_AdShown; }

    Engine::Event<> RewardedAdUpdatedState;
    Engine::Event<bool, const std::string&> RewardAdClosed;
    Engine::Event<ShowInterstitialResponse> InterstitialAdProcessed;

private:
    class Callbacks;
    friend class Callbacks;

    void OnApplicationPause(bool paused) override;
    Engine::Task<> TakeConsentWhenGiven();
    void OnInitialized();
    Engine::Task<> ShowRewardedSequence();
    void MuteSound(bool mute);

    void OnImpression(std::optional<Tarnwick::Core::AdImpression> impression);
    void OnRewardEarned(std::optional<Tarnwick::Core::MediationReward> reward);
    void OnRewardedClosed();
    void OnRewardedShowFailed(std::optional<std::string> error);
    void OnRewardedUnavailable();
    void OnInterstitialShowFailed(std::optional<std::string> error);
    void OnInterstitialClosed();
    void OnInterstitialLoadFailed(std::optional<std::string> error);

    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::IAdMediationSdk> m_Sdk;
    Engine::Ref<Tarnwick::Core::IAttributionSdk> m_Attribution;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    Engine::Ref<Tarnwick::Core::IAdMediationListener> m_Callbacks;
    std::string m_AppKey = "5e7a1c9d3";
    bool m_Initialized = false;
    std::string m_LastSource;
    bool m_AdShown = false;
    /// Set by the SDK's callbacks on its own threads, so they outlive the mediation.
    struct CacheFlags {
        std::atomic<bool> earnedReward = false;
        std::atomic<bool> interstitialLoadingStarted = false;
        std::atomic<bool> rewardedVideoLoadingStarted = false;
        std::atomic<bool> interstitialCached = false;
        std::atomic<bool> rewardedVideoCached = false;
    };
    std::shared_ptr<CacheFlags> m_Flags = std::make_shared<CacheFlags>();
};

}  // namespace Kelvo
