#pragma once
#include <string>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/ads/IMobileAdsSdk.h"
#include "framework/server/ads/MobileAdsInterstitial.h"
#include "framework/server/ads/MobileAdsRewarded.h"
#include "framework/server/consent/GdprConsent.h"

namespace Tarnwick::Core {

class SoundsManager;

/// The game's own ad provider: one interstitial and one rewarded slot over the ad network's SDK, which it starts
/// only once the player has given consent. While an ad covers the screen, the sound is muted.
/// As a manager of a scene it is not among the services that the consent holder, a module, tells; it waits for the
/// holder's decision itself.
class MobileAdsProvider : public GameManager, public IGDPRManager {
public:
    using ShowInterstitialResponse = MobileAdsInterstitial::ShowInterstitialResponse;

    static void Describe(Engine::Type<MobileAdsProvider>& type) {
        type.Name("Tarnwick::Core::MobileAdsProvider").Base<GameManager>().Interface<IGDPRManager>();
    }
    void Construct(Engine::Ref<SoundsManager> soundsManager, Engine::Ref<IMobileAdsSdk> sdk,
                   Engine::Optional<Engine::Ref<IGDPRModule>> gdprModule = {});
    Engine::Task<> InitAsync() override;

    void AcceptConsent(Engine::Ref<GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<GdprConsent> /*consent*/) override {}

    bool isRewardedAdAvailable() const { return m_RewardedProvider && m_RewardedProvider->isAdAvailable(); }
    bool isInterstitialAdAvailable() const { return m_InterstitialProvider && m_InterstitialProvider->isAdAvailable(); }
    bool ShowRewardAd(const std::string& source);
    bool ShowInterstitial();
    void CacheRewardedAdIfNeeded();
    void CacheInterstitialAdIfNeeded();
    void DoAdShown();
    void DoAdColed();

    Engine::Event<const std::string&> RewardAdStartToShow;
    Engine::Event<> RewardAdReady;
    Engine::Event<> RewardedAdUpdatedState;
    Engine::Event<bool, const std::string&> RewardAdClosed;
    Engine::Event<> InterstitialAdReady;
    Engine::Event<> InterstitialAdUpdatedState;
    Engine::Event<ShowInterstitialResponse> InterstitialAdProcessed;

    // Raisers for the slots; each raises only when its event has handlers.
    void OnRewardedAdStartToShow(const std::string& source) { RewardAdStartToShow.Raise(source); }
    void OnRewardedAdReady() { RewardAdReady.Raise(); }
    void OnRewardedAdUpdatedState() { RewardedAdUpdatedState.Raise(); }
    void OnRewardAdClosed(bool success, const std::string& source) { RewardAdClosed.Raise(success, source); }
    void OnInterstitialAdReady() { InterstitialAdReady.Raise(); }
    void OnInterstitialAdUpdatedState() { InterstitialAdUpdatedState.Raise(); }
    void OnInterstitialAdProcessed(ShowInterstitialResponse response) { InterstitialAdProcessed.Raise(response); }

    IMobileAdsSdk& sdk() const { return *m_Sdk; }

private:
    Engine::Task<> TakeConsentWhenGiven();
    void HandleInitAdsCompleted();

    Engine::Ref<SoundsManager> m_SoundsManager;
    Engine::Ref<IMobileAdsSdk> m_Sdk;
    Engine::Ref<IGDPRModule> m_GdprModule;
    Engine::Ref<MobileAdsRewarded> m_RewardedProvider;
    Engine::Ref<MobileAdsInterstitial> m_InterstitialProvider;
};

}  // namespace Tarnwick::Core
