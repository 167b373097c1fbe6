/*
 * Starts the ad network's SDK once consent is accepted, and builds the rewarded and interstitial
 * slots when the SDK has finished starting. Until then both slot references are null, so the show
 * and cache calls test them first and answer false or do nothing. The same class mutes and
 * restores the game's sound around an ad.
 */
#include "framework/server/ads/GoogleMobileAdsProvider.h"

#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"
#include "framework/core/sound/SoundsManager.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GoogleMobileAdsProvider);

void GoogleMobileAdsProvider::Construct(Engine::Ref<SoundsManager> soundsManager, Engine::Ref<IMobileAdsSdk> sdk) {
    m_SoundsManager = std::move(soundsManager);
    m_Sdk = std::move(sdk);
}

void GoogleMobileAdsProvider::AcceptConsent(Engine::Ref<GdprConsent> /*consent*/) {
    Engine::Weak<GoogleMobileAdsProvider> self(this);
    // The completion hops to the main loop and locks the weak reference only there, so a provider
    // that has gone by then is skipped and the slots are built on the main loop.
    m_Sdk->Initialize([self] {
        Engine::MainThread::Post([self] {
            if (auto provider = self.Lock()) provider->HandleInitAdsCompleted();
        });
    });
}

void GoogleMobileAdsProvider::HandleInitAdsCompleted() {
    Engine::Log::Info("#Ads# initialized");
    auto settings = GMASettings::GetSettingsObject();
    // Slots are built only here, after the SDK has started, because creating one may begin a load
    // at once.
    m_RewardedProvider = GoogleMobileAdsRewarded::CreateAndInit(settings, *this);
    m_InterstitialProvider = GoogleMobileAdsInterstitial::CreateAndInit(settings, *this);
}

bool GoogleMobileAdsProvider::ShowRewardAd(const std::string& source) {
    return m_RewardedProvider && m_RewardedProvider->ShowRewardAd(source);
}

bool GoogleMobileAdsProvider::ShowInterstitial() { return m_InterstitialProvider && m_InterstitialProvider->ShowAd(); }

void GoogleMobileAdsProvider::CacheRewardedAdIfNeeded() {
    if (m_RewardedProvider) m_RewardedProvider->CacheAdIfNeeded();
}

void GoogleMobileAdsProvider::CacheInterstitialAdIfNeeded() {
    if (m_InterstitialProvider) m_InterstitialProvider->CacheAdIfNeeded();
}

void GoogleMobileAdsProvider::DoAdShown() {
    m_SoundsManager->MuteAllSoundEffects(true);
    m_SoundsManager->MuteMusic(true);
}

void GoogleMobileAdsProvider::DoAdColed() {
    m_SoundsManager->MuteAllSoundEffects(false);
    m_SoundsManager->MuteMusic(false);
}

}  // namespace Tarnwick::Core
