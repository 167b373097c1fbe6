/*
 * Runs rewarded and interstitial ads through the mediation SDK, from consent to the closing of an
 * ad. AcceptConsent registers the Callbacks object and starts the SDK; its callbacks update the
 * shared cache flags and post to the main loop, where the On... handlers restore the sound and
 * raise the events. For each kind of ad a load sets the loading flag, readiness swaps it for the
 * cached flag, and closing or a failed show clears that one so the next load can start.
 */
#include "game/start/ads/IronSourceMediation.h"

#include "engine/core/Log.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Wait.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

using Engine::Log;
using Tarnwick::Core::AdImpression;
using Tarnwick::Core::MediationReward;

KELVO_REGISTER(IronSourceMediation);

/// Receives the SDK's callbacks on its threads: sets the flags that must be set there and posts the rest to the
/// main loop, where nothing runs once the mediation has gone. The ad callbacks count only after the start-up.
class IronSourceMediation::Callbacks : public Engine::Object, public Tarnwick::Core::IAdMediationListener {
public:
    // The flags are shared rather than reached through the owner, so an SDK thread can write them
    // without locking the weak reference.
    explicit Callbacks(IronSourceMediation& owner) : m_Owner(&owner), m_Flags(owner.m_Flags) {}

    // Not gated by m_AdCallbacks: OnInitialized is what opens that gate, so gating this callback
    // would keep it shut for good.
    void OnInitializationCompleted() override {
        Post([](IronSourceMediation& mediation) { mediation.OnInitialized(); });
    }
    void OnImpressionDataReady(std::optional<AdImpression> impression) override {
        Post([impression](IronSourceMediation& mediation) { mediation.OnImpression(impression); });
    }

    void OnRewardedVideoAvailable() override {
        if (!m_AdCallbacks) return;
        m_Flags->rewardedVideoLoadingStarted = false;
        // Set at once and not in the posted work, so a load requested before the main loop gets
        // there is already refused.
        m_Flags->rewardedVideoCached = true;
        Post([](IronSourceMediation& mediation) {
            Log::Info("#IronSourceAds# Reward ad loaded");
            mediation.RewardedAdUpdatedState.Raise();
        });
    }
    void OnRewardedVideoUnavailable() override {
        if (m_AdCallbacks) Post([](IronSourceMediation& mediation) { mediation.OnRewardedUnavailable(); });
    }
    void OnRewardedVideoRewarded(std::optional<MediationReward> reward) override {
        if (!m_AdCallbacks) return;
        // Set on the callback's own thread, so OnRewardedClosed still sees the reward if this
        // callback comes while the close is waiting in the main loop.
        m_Flags->earnedReward = true;
        Log::Info("#IronSourceAds# Rewarded video was watched successfully");
        Post([reward](IronSourceMediation& mediation) { mediation.OnRewardEarned(reward); });
    }
    void OnRewardedVideoShowFailed(std::optional<std::string> error) override {
        if (m_AdCallbacks) Post([error](IronSourceMediation& mediation) { mediation.OnRewardedShowFailed(error); });
    }
    void OnRewardedVideoClosed() override {
        if (m_AdCallbacks) Post([](IronSourceMediation& mediation) { mediation.OnRewardedClosed(); });
    }

    void OnInterstitialReady() override {
        if (!m_AdCallbacks) return;
        m_Flags->interstitialLoadingStarted = false;
        m_Flags->interstitialCached = true;
        Post([](IronSourceMediation&) { Log::Info("#IronSourceAds# Interstitial ad loaded"); });
    }
    void OnInterstitialLoadFailed(std::optional<std::string> error) override {
        if (m_AdCallbacks) Post([error](IronSourceMediation& mediation) { mediation.OnInterstitialLoadFailed(error); });
    }
    void OnInterstitialOpened() override {
        if (m_AdCallbacks) Post([](IronSourceMediation& mediation) { mediation.MuteSound(true); });
    }
    // Only logs; the Showed outcome is raised when the ad closes.
    void OnInterstitialShowSucceeded() override {
        if (m_AdCallbacks)
            Post([](IronSourceMediation&) { Log::Info("#IronSourceAds# Interstitial Ad reward earned successfully"); });
    }
    void OnInterstitialShowFailed(std::optional<std::string> error) override {
        if (m_AdCallbacks) Post([error](IronSourceMediation& mediation) { mediation.OnInterstitialShowFailed(error); });
    }
    void OnInterstitialClosed() override {
        if (m_AdCallbacks) Post([](IronSourceMediation& mediation) { mediation.OnInterstitialClosed(); });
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
        // The captured reference keeps this object alive until the work has run, even if the
        // mediation has dropped it by then.
        Engine::MainThread::Post([owner = m_Owner, work, self = Engine::Ref<Callbacks>(this)] {
            // Checked when the work runs, not when it is posted, so work queued before Detach is
            // dropped too, even if something still holds the owner.
            if (self->m_Detached) return;
            if (auto alive = owner.Lock()) work(*alive);
        });
    }

    Engine::Weak<IronSourceMediation> m_Owner;
    std::shared_ptr<CacheFlags> m_Flags;
    // Both switches are atomic because the main loop sets them while SDK threads read them.
    std::atomic<bool> m_AdCallbacks = false;
    std::atomic<bool> m_Detached = false;
};

void IronSourceMediation::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                                    Engine::Ref<Tarnwick::Core::IAdMediationSdk> sdk,
                                    Engine::Ref<Tarnwick::Core::IAttributionSdk> attribution) {
    m_SoundsManager = std::move(soundsManager);
    m_Sdk = std::move(sdk);
    m_Attribution = std::move(attribution);
}

void IronSourceMediation::Dispose() {
    GameManager::Dispose();
    // Without consent no listener was ever registered, so there is nothing to take back.
    if (!m_Callbacks) return;
    m_Sdk->RemoveListener(m_Callbacks);
    static_cast<Callbacks&>(*m_Callbacks).Detach();
    m_Callbacks = {};
}

void IronSourceMediation::AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    // Only the ads bit counts; consent given for other purposes alone leaves the SDK unstarted.
    if (!consent || (consent->flags & kAdsConsent) == 0) {
        Log::Info("#IronSource# not initialized - ads consent was not given");
        return;
    }
    // An existing Callbacks object means the SDK was started already; a repeated consent must not
    // register a second listener.
    if (m_Callbacks) return;
    m_Callbacks = Engine::New<Callbacks>(*this);
    // The listener is added before Init so that the completion callback cannot be missed; without
    // it no ad callback would ever count.
    m_Sdk->AddListener(m_Callbacks);
    m_Sdk->Init(m_AppKey);
    m_Sdk->SetConsent(true);
}

void IronSourceMediation::OnInitialized() {
    Log::Info("#IronSource# ironSource is initialized");
    m_Initialized = true;
    if (m_Callbacks) static_cast<Callbacks&>(*m_Callbacks).ListenToAds();
}

void IronSourceMediation::OnApplicationPause(bool paused) {
    // Pause changes that come before the initialization has completed are not passed on.
    if (m_Initialized) m_Sdk->OnApplicationPause(paused);
}

// True means only that a show was started; the outcome follows through RewardAdClosed. On false no
// event is raised, so the caller has to handle the refusal itself.
bool IronSourceMediation::ShowRewardAd(const std::string& source) {
    Log::Info("#IronSourceAds# Show Reward Ad from {} source", source);
    // The SDK's close and failure callbacks carry no placement, so it is kept here for
    // RewardAdClosed.
    m_LastSource = source;
    if (!isRewardedAdAvailable()) {
        Log::Warning("#IronSourceAds# Reward ad is not ready yet.");
        return false;
    }
    // Cleared before each show; otherwise a reward earned in an earlier ad would pay out for this
    // one.
    m_Flags->earnedReward = false;
    ShowRewardedSequence().Forget();
    return true;
}

Engine::Task<> IronSourceMediation::ShowRewardedSequence() {
    m_AdShown = true;
    Log::Info("#IronSourceAds# started to show ad");
    MuteSound(true);
    // The show call waits for the end of the frame, after the sound has been muted.
    co_await Engine::Wait::EndOfFrame();
    m_Sdk->ShowRewardedVideo();
}

// Only logs the reward; whether it is paid out is decided in OnRewardedClosed from the
// earnedReward flag.
void IronSourceMediation::OnRewardEarned(std::optional<MediationReward> reward) {
    if (reward)
        Log::Info("#IronSourceAds# Reward earned: {} {}", reward->amount, reward->name);
    else
        Log::Info("#IronSourceAds# Reward earned");
}

void IronSourceMediation::OnRewardedClosed() {
    Log::Info("#IronSourceAds# Reward Ad Closed");
    RewardAdClosed.Raise(m_Flags->earnedReward.load(), m_LastSource);
    MuteSound(false);
    m_AdShown = false;
    // Cleared before RewardedAdUpdatedState is raised, so a handler of that event can request the
    // next load without being refused.
    m_Flags->rewardedVideoCached = false;
    RewardedAdUpdatedState.Raise();
}

void IronSourceMediation::OnRewardedShowFailed(std::optional<std::string> error) {
    Log::Warning("#IronSourceAds# Reward ad failed to display with message: {}", error.value_or(""));
    m_AdShown = false;
    // The failed ad is gone; a cached flag left set would refuse every later load.
    m_Flags->rewardedVideoCached = false;
    MuteSound(false);
    // Reports false without reading earnedReward, so whoever asked for the ad still gets an answer
    // and is not left waiting.
    RewardAdClosed.Raise(false, m_LastSource);
    RewardedAdUpdatedState.Raise();
}

void IronSourceMediation::OnRewardedUnavailable() {
    Log::Warning("#IronSourceAds# Reward ad failed to load");
    // Lets a later request load again; nothing here retries by itself.
    m_Flags->rewardedVideoLoadingStarted = false;
    RewardedAdUpdatedState.Raise();
}

void IronSourceMediation::CacheRewardedAdIfNeeded() {
    if (m_Flags->rewardedVideoLoadingStarted || m_Flags->rewardedVideoCached) {
        Log::Warning("#IronSourceAds# Try load rewarded ad while loading is in progress, skipping");
        return;
    }
    // Set before the load call, because the answer may come on another thread at once; setting it
    // afterwards could overwrite the cleared flag and block all later loads.
    m_Flags->rewardedVideoLoadingStarted = true;
    m_Sdk->LoadRewardedVideo();
}

// Unlike ShowRewardAd, a refusal is also reported by event: NoAd is raised before this returns
// false. Otherwise the outcome comes later, from OnInterstitialClosed or OnInterstitialShowFailed.
// The sound is muted once the ad reports that it opened, not here.
bool IronSourceMediation::ShowInterstitial() {
    Log::Info("#IronSourceAds# Show Interstitial Ad");
    if (isInterstitialAdAvailable()) {
        m_AdShown = true;
        m_Sdk->ShowInterstitial();
        return true;
    }
    Log::Warning("#IronSourceAds# Interstitial ad is not ready yet.");
    InterstitialAdProcessed.Raise(ShowInterstitialResponse::NoAd);
    return false;
}

void IronSourceMediation::OnInterstitialShowFailed(std::optional<std::string> error) {
    Log::Warning("#IronSourceAds# Interstitial ad failed to display with message: {}", error.value_or(""));
    m_AdShown = false;
    // The ad counts as used up even though it was not shown; a fresh one has to be loaded.
    m_Flags->interstitialCached = false;
    MuteSound(false);
    InterstitialAdProcessed.Raise(ShowInterstitialResponse::FailedToShow);
}

void IronSourceMediation::OnInterstitialClosed() {
    Log::Info("#IronSourceAds# Interstitial Ad Closed");
    m_AdShown = false;
    // Cleared before the event, so a handler of InterstitialAdProcessed can load the next ad
    // straight away.
    m_Flags->interstitialCached = false;
    MuteSound(false);
    InterstitialAdProcessed.Raise(ShowInterstitialResponse::Showed);
}

// Raises no event, so listeners do not hear of a failed load; clearing the flag merely permits the
// next attempt.
void IronSourceMediation::OnInterstitialLoadFailed(std::optional<std::string> error) {
    Log::Warning("#IronSourceAds# Interstitial ad failed to load with message: {}", error.value_or(""));
    m_Flags->interstitialLoadingStarted = false;
}

void IronSourceMediation::CacheInterstitialAdIfNeeded() {
    if (m_Flags->interstitialLoadingStarted || m_Flags->interstitialCached) {
        Log::Warning("#IronSourceAds# Try load interstitial ad while loading is in progress, skipping");
        return;
    }
    m_Flags->interstitialLoadingStarted = true;
    m_Sdk->LoadInterstitial();
}

void IronSourceMediation::OnImpression(std::optional<AdImpression> impression) {
    Log::Info("#IronSource# Impression data will be sent via AppsFlyer");
    if (!impression) {
        Log::Info("#IronSource# Impression data is null");
        return;
    }
    // The revenue is passed on unconverted and labelled as US dollars: a value of 0.02 is logged
    // as 0.02 USD.
    m_Attribution->LogAdRevenue({impression->adNetwork,
                                 Tarnwick::Core::AttributionMediationNetwork::IronSource,
                                 impression->revenue,
                                 "USD",
                                 {}});
    Log::Info("#IronSource# Impression data successfully sent");
}

// Each mute needs a matching unmute: the closed and show-failed handlers of both ad kinds call
// this with false. Any new way for an ad to end must do so too, or the game stays silent.
void IronSourceMediation::MuteSound(bool mute) {
    m_SoundsManager->MuteAllSoundEffects(mute);
    m_SoundsManager->MuteMusic(mute);
}

}  // namespace Kelvo
