/*
 * Runs the ad mediation SDK for the game: ads consent starts it, the end of its start-up lets ad
 * callbacks through, and from then on ads can be loaded and shown. A nested listener takes the
 * SDK's callbacks, sets the shared atomic flags where timing matters and posts the remaining work
 * to the main loop, where handlers reset the state, restore the sound and raise the events. Each
 * kind of ad has a loading and a cached flag, and a new load is refused while either is set.
 */
#include "game/start/ads/AdMediation.h"

#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Wait.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

using Engine::Log;
using Tarnwick::Core::AdImpression;
using Tarnwick::Core::MediationReward;

KELVO_REGISTER(AdMediation);

/// Receives the SDK's callbacks on its threads: sets the flags that must be set there and posts the rest to the
/// main loop, where nothing runs once the mediation has gone. The ad callbacks count only after the start-up.
class AdMediation::Callbacks : public Engine::Object, public Tarnwick::Core::IAdMediationListener {
public:
    explicit Callbacks(AdMediation& owner) : m_Owner(&owner), m_Flags(owner.m_Flags) {}

    void OnInitializationCompleted() override {
        Post([](AdMediation& mediation) { mediation.OnInitialized(); });
    }
    void OnImpressionDataReady(std::optional<AdImpression> impression) override {
        Post([impression](AdMediation& mediation) { mediation.OnImpression(impression); });
    }

    void OnRewardedVideoAvailable() override {
        if (!m_AdCallbacks) return;
        // Both flags change on the callback's thread and not in the posted work, so a load check
        // on the main loop sees the finished load even while the post is still queued.
        m_Flags->rewardedVideoLoadingStarted = false;
        m_Flags->rewardedVideoCached = true;
        Post([](AdMediation& mediation) {
            Log::Info("#MediationAds# Reward ad loaded");
            mediation.RewardedAdUpdatedState.Raise();
        });
    }
    void OnRewardedVideoUnavailable() override {
        if (m_AdCallbacks) Post([](AdMediation& mediation) { mediation.OnRewardedUnavailable(); });
    }
    void OnRewardedVideoRewarded(std::optional<MediationReward> reward) override {
        if (!m_AdCallbacks) return;
        // Set before the post, so that a close handled on the main loop finds the reward even if
        // the work posted below has not run.
        m_Flags->earnedReward = true;
        Log::Info("#MediationAds# Rewarded video was watched successfully");
        Post([reward](AdMediation& mediation) { mediation.OnRewardEarned(reward); });
    }
    void OnRewardedVideoShowFailed(std::optional<std::string> error) override {
        if (m_AdCallbacks) Post([error](AdMediation& mediation) { mediation.OnRewardedShowFailed(error); });
    }
    void OnRewardedVideoClosed() override {
        if (m_AdCallbacks) Post([](AdMediation& mediation) { mediation.OnRewardedClosed(); });
    }

    void OnInterstitialReady() override {
        if (!m_AdCallbacks) return;
        m_Flags->interstitialLoadingStarted = false;
        m_Flags->interstitialCached = true;
        Post([](AdMediation&) { Log::Info("#MediationAds# Interstitial ad loaded"); });
    }
    void OnInterstitialLoadFailed(std::optional<std::string> error) override {
        if (m_AdCallbacks) Post([error](AdMediation& mediation) { mediation.OnInterstitialLoadFailed(error); });
    }
    void OnInterstitialOpened() override {
        if (m_AdCallbacks) Post([](AdMediation& mediation) { mediation.MuteSound(true); });
    }
    void OnInterstitialShowSucceeded() override {
        if (m_AdCallbacks)
            Post([](AdMediation&) { Log::Info("#MediationAds# Interstitial Ad reward earned successfully"); });
    }
    void OnInterstitialShowFailed(std::optional<std::string> error) override {
        if (m_AdCallbacks) Post([error](AdMediation& mediation) { mediation.OnInterstitialShowFailed(error); });
    }
    void OnInterstitialClosed() override {
        if (m_AdCallbacks) Post([](AdMediation& mediation) { mediation.OnInterstitialClosed(); });
    }

    void ListenToAds() { m_AdCallbacks = true; }
    /// The owner is going: callbacks still in flight find nothing to touch.
    void Detach() {
        m_AdCallbacks = false;
        m_Detached = true;
    }

private:
    template <class Work>
    void Post(Work work) {
        // The task holds this listener strongly but the mediation only weakly, so a queued
        // callback does not prolong the mediation's life. Both checks are made when the task runs,
        // not when it is posted, which also drops work queued before the disposal.
        Engine::MainThread::Post([owner = m_Owner, work, self = Engine::Ref<Callbacks>(this)] {
            if (self->m_Detached) return;
            if (auto alive = owner.Lock()) work(*alive);
        });
    }

    Engine::Weak<AdMediation> m_Owner;
    std::shared_ptr<CacheFlags> m_Flags;
    std::atomic<bool> m_AdCallbacks = false;
    std::atomic<bool> m_Detached = false;
};

void AdMediation::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                            Engine::Ref<Tarnwick::Core::IAdMediationSdk> sdk,
                            Engine::Ref<Tarnwick::Core::IAttributionSdk> attribution,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule) {
    m_SoundsManager = std::move(soundsManager);
    m_Sdk = std::move(sdk);
    m_Attribution = std::move(attribution);
    m_GdprModule = std::move(gdprModule.value);
}

Engine::Task<> AdMediation::InitAsync() {
    // Started without being awaited, so the scene's start-up does not wait for the player's
    // decision. Without a consent module the SDK starts only when `AcceptConsent` is called from
    // elsewhere.
    if (m_GdprModule) TakeConsentWhenGiven().Forget();
    return GameManager::InitAsync();
}

Engine::Task<> AdMediation::TakeConsentWhenGiven() { AcceptConsent(co_await m_GdprModule->WaitForConsent()); }

void AdMediation::Dispose() {
    GameManager::Dispose();
    // No listener means that consent never started the SDK, so there is nothing to take back.
    if (!m_Callbacks) return;
    m_Sdk->RemoveListener(m_Callbacks);
    // The cast holds because `AcceptConsent` is the one place that fills `m_Callbacks`, and it
    // stores a `Callbacks`.
    static_cast<Callbacks&>(*m_Callbacks).Detach();
    m_Callbacks = {};
}

void AdMediation::AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    // `kAdsConsent` is 2, so flags of 3 leave 2 and go on, while flags of 1 leave 0 and stop here.
    // A refusal keeps `m_Callbacks` empty, so a later call with consent can still start the SDK.
    if (!consent || (consent->flags & kAdsConsent) == 0) {
        Log::Info("#Mediation# not initialized - ads consent was not given");
        return;
    }
    // A filled `m_Callbacks` doubles as the mark of a started SDK; without this test a repeated
    // consent would add a second listener and initialise again.
    if (m_Callbacks) return;
    m_Callbacks = Engine::New<Callbacks>(*this);
    // The listener goes in before `Init`, so a completion reported during that call is not missed.
    m_Sdk->AddListener(m_Callbacks);
    m_Sdk->Init(m_AppKey);
    m_Sdk->SetConsent(true);
}

void AdMediation::OnInitialized() {
    Log::Info("#Mediation# the mediation SDK is initialized");
    // Until this is set both availability checks answer false and application pauses are not
    // forwarded.
    m_Initialized = true;
    if (m_Callbacks) static_cast<Callbacks&>(*m_Callbacks).ListenToAds();
}

void AdMediation::OnApplicationPause(bool paused) {
    if (m_Initialized) m_Sdk->OnApplicationPause(paused);
}

bool AdMediation::ShowRewardAd(const std::string& source) {
    Log::Info("#MediationAds# Show Reward Ad from {} source", source);
    // Stored before the availability check and handed back by `RewardAdClosed`, which tells
    // listeners which placement the result belongs to.
    m_LastSource = source;
    if (!isRewardedAdAvailable()) {
        Log::Warning("#MediationAds# Reward ad is not ready yet.");
        return false;
    }
    // The close handler reports this flag, so a reward left over from the previous ad would
    // otherwise count for one closed early.
    m_Flags->earnedReward = false;
    ShowRewardedSequence().Forget();
    // True means that the show was started; whether the reward was earned comes later through
    // `RewardAdClosed`.
    return true;
}

Engine::Task<> AdMediation::ShowRewardedSequence() {
    // The shown flag and the mute are set before the wait, so both hold by the time the SDK puts
    // up the video.
    m_AdShown = true;
    Log::Info("#MediationAds# started to show ad");
    MuteSound(true);
    co_await Engine::Wait::EndOfFrame();
    m_Sdk->ShowRewardedVideo();
}

void AdMediation::OnRewardEarned(std::optional<MediationReward> reward) {
    if (reward)
        Log::Info("#MediationAds# Reward earned: {} {}", reward->amount, reward->name);
    else
        Log::Info("#MediationAds# Reward earned");
}

void AdMediation::OnRewardedClosed() {
    Log::Info("#MediationAds# Reward Ad Closed");
    // While these listeners run the ad still counts as shown and cached, so a load requested from
    // them is skipped. The cached flag is cleared before `RewardedAdUpdatedState`, whose listeners
    // can request one.
    RewardAdClosed.Raise(m_Flags->earnedReward.load(), m_LastSource);
    MuteSound(false);
    m_AdShown = false;
    m_Flags->rewardedVideoCached = false;
    RewardedAdUpdatedState.Raise();
}

void AdMediation::OnRewardedShowFailed(std::optional<std::string> error) {
    Log::Warning("#MediationAds# Reward ad failed to display with message: {}", error.value_or(""));
    m_AdShown = false;
    // The failed ad is gone; a cached flag left set would refuse every later load.
    m_Flags->rewardedVideoCached = false;
    MuteSound(false);
    // A failed show is reported as a close without a reward, so the placement that asked gets its
    // answer on this path too.
    RewardAdClosed.Raise(false, m_LastSource);
    RewardedAdUpdatedState.Raise();
}

void AdMediation::OnRewardedUnavailable() {
    Log::Warning("#MediationAds# Reward ad failed to load");
    // Ends the loading state so that a later request can try again; no retry starts here.
    m_Flags->rewardedVideoLoadingStarted = false;
    RewardedAdUpdatedState.Raise();
}

void AdMediation::CacheRewardedAdIfNeeded() {
    if (m_Flags->rewardedVideoLoadingStarted || m_Flags->rewardedVideoCached) {
        Log::Warning("#MediationAds# Try load rewarded ad while loading is in progress, skipping");
        return;
    }
    // Set before the SDK call, so that a callback arriving during the call can clear it without
    // being overwritten afterwards.
    m_Flags->rewardedVideoLoadingStarted = true;
    m_Sdk->LoadRewardedVideo();
}

bool AdMediation::ShowInterstitial() {
    Log::Info("#MediationAds# Show Interstitial Ad");
    if (isInterstitialAdAvailable()) {
        // The sound is not touched here: it is muted when the SDK reports the ad as opened, and
        // restored on close or on a failed show.
        m_AdShown = true;
        m_Sdk->ShowInterstitial();
        return true;
    }
    Log::Warning("#MediationAds# Interstitial ad is not ready yet.");
    // Raised before this method returns, so a caller that listens must have set its own state
    // before calling.
    InterstitialAdProcessed.Raise(ShowInterstitialResponse::NoAd);
    return false;
}

void AdMediation::OnInterstitialShowFailed(std::optional<std::string> error) {
    Log::Warning("#MediationAds# Interstitial ad failed to display with message: {}", error.value_or(""));
    m_AdShown = false;
    m_Flags->interstitialCached = false;
    MuteSound(false);
    InterstitialAdProcessed.Raise(ShowInterstitialResponse::FailedToShow);
}

void AdMediation::OnInterstitialClosed() {
    Log::Info("#MediationAds# Interstitial Ad Closed");
    // The state is reset before the event, because `AdvertisementManager` requests the next
    // interstitial from its handler and a cached flag still set would refuse it.
    m_AdShown = false;
    m_Flags->interstitialCached = false;
    MuteSound(false);
    InterstitialAdProcessed.Raise(ShowInterstitialResponse::Showed);
}

void AdMediation::OnInterstitialLoadFailed(std::optional<std::string> error) {
    Log::Warning("#MediationAds# Interstitial ad failed to load with message: {}", error.value_or(""));
    m_Flags->interstitialLoadingStarted = false;
}

void AdMediation::CacheInterstitialAdIfNeeded() {
    if (m_Flags->interstitialLoadingStarted || m_Flags->interstitialCached) {
        Log::Warning("#MediationAds# Try load interstitial ad while loading is in progress, skipping");
        return;
    }
    m_Flags->interstitialLoadingStarted = true;
    m_Sdk->LoadInterstitial();
}

void AdMediation::OnImpression(std::optional<AdImpression> impression) {
    Log::Info("#Mediation# Impression data will be sent to the attribution SDK");
    if (!impression) {
        Log::Info("#Mediation# Impression data is null");
        return;
    }
    // The revenue is passed on as received and labelled as US dollars, with no conversion.
    m_Attribution->LogAdRevenue({impression->adNetwork,
                                 Tarnwick::Core::AttributionMediationNetwork::Mediation,
                                 impression->revenue,
                                 "USD",
                                 {}});
    Log::Info("#Mediation# Impression data successfully sent");
}

void AdMediation::MuteSound(bool mute) {
    m_SoundsManager->MuteAllSoundEffects(mute);
    m_SoundsManager->MuteMusic(mute);
}

}  // namespace Kelvo
