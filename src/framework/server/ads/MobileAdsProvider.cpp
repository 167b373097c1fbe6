/*
 * Connects the game to the ad network: waits for consent, starts the SDK, then creates the two ad
 * slots and forwards show and cache requests to them. The slots call back into the provider to
 * mute sound and raise its events. Before the SDK is ready, or when the settings name no ad unit,
 * a slot is null and requests to it answer false or do nothing.
 */
#include "framework/server/ads/MobileAdsProvider.h"

#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"
#include "framework/core/sound/SoundsManager.h"

namespace Tarnwick::Core {

KELVO_REGISTER(MobileAdsProvider);

void MobileAdsProvider::Construct(Engine::Ref<SoundsManager> soundsManager, Engine::Ref<IMobileAdsSdk> sdk,
                                  Engine::Optional<Engine::Ref<IGDPRModule>> gdprModule) {
    m_SoundsManager = std::move(soundsManager);
    m_Sdk = std::move(sdk);
    m_GdprModule = std::move(gdprModule.value);
}

Engine::Task<> MobileAdsProvider::InitAsync() {
    // Left running on its own, so the scene's start does not wait for the player's decision. With
    // no consent module, ads start only if something else calls AcceptConsent.
    if (m_GdprModule) TakeConsentWhenGiven().Forget();
    return GameManager::InitAsync();
}

Engine::Task<> MobileAdsProvider::TakeConsentWhenGiven() { AcceptConsent(co_await m_GdprModule->WaitForConsent()); }

void MobileAdsProvider::AcceptConsent(Engine::Ref<GdprConsent> /*consent*/) {
    Engine::Weak<MobileAdsProvider> self(this);
    m_Sdk->Initialize([self] {
        Engine::MainThread::Post([self] {
            if (auto provider = self.Lock()) provider->HandleInitAdsCompleted();
        });
    });
}

void MobileAdsProvider::HandleInitAdsCompleted() {
    Engine::Log::Info("#Ads# initialized");
    auto settings = MobileAdsSettings::GetSettingsObject();
    // The rewarded slot begins loading immediately, the interstitial one only if the settings ask
    // for preloading.
    m_RewardedProvider = MobileAdsRewarded::CreateAndInit(settings, *this);
    m_InterstitialProvider = MobileAdsInterstitial::CreateAndInit(settings, *this);
}

bool MobileAdsProvider::ShowRewardAd(const std::string& source) {
    return m_RewardedProvider && m_RewardedProvider->ShowRewardAd(source);
}

// With no slot this returns false without raising InterstitialAdProcessed; an existing slot with
// no ad ready raises it with NoAd.
bool MobileAdsProvider::ShowInterstitial() { return m_InterstitialProvider && m_InterstitialProvider->ShowAd(); }

void MobileAdsProvider::CacheRewardedAdIfNeeded() {
    if (m_RewardedProvider) m_RewardedProvider->CacheAdIfNeeded();
}

void MobileAdsProvider::CacheInterstitialAdIfNeeded() {
    if (m_InterstitialProvider) m_InterstitialProvider->CacheAdIfNeeded();
}

void MobileAdsProvider::DoAdShown() {
    m_SoundsManager->MuteAllSoundEffects(true);
    m_SoundsManager->MuteMusic(true);
}

void MobileAdsProvider::DoAdColed() {
    m_SoundsManager->MuteAllSoundEffects(false);
    m_SoundsManager->MuteMusic(false);
}

}  // namespace Tarnwick::Core
