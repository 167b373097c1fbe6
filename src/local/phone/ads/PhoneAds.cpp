/*
 * Plays placeholder ads from scripts fixed at load time. PhoneAds::Load turns the pending one-shot
 * settings into a PhoneAd and hands it over through a delayed callback. Show then starts the Play
 * coroutine, which waits out the ad and calls its listener.
 */
#include "local/phone/ads/PhoneAds.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "local/phone/PhoneLater.h"

namespace Kelvo::Local {

void PhoneAd::Show(std::function<void(const Tarnwick::Core::AdReward* reward)> earned) {
    if (m_State != State::Loaded) {
        PhoneLater(this, [listener = m_Listener] {
            if (listener.failedToShow) listener.failedToShow(std::string("the ad was already shown"));
        }).Forget();
        return;
    }
    // Set before Play starts, so a second Show in the same frame already takes the failure branch
    // above.
    m_State = State::Showing;
    Play(std::move(earned)).Forget();
}

Engine::Task<> PhoneAd::Play(std::function<void(const Tarnwick::Core::AdReward* reward)> earned) {
    co_await Engine::Wait::NextFrame();
    // A scripted failure ends here, with neither opened nor closed called.
    if (m_Script.failure) {
        m_State = State::Shown;
        if (m_Listener.failedToShow) m_Listener.failedToShow(m_Script.failure);
        co_return;
    }
    Engine::Log::Info("#Phone# a placeholder ad of {} covers the screen", m_AdUnitId);
    if (m_Listener.opened) m_Listener.opened();
    // A skipped ad ends after a third of its length: 3 seconds become 1.
    const double end =
        Engine::Time::realtimeSinceStartup() + (m_Script.skipped ? m_Script.seconds / 3 : m_Script.seconds);
    co_await Engine::Wait::Until(
        [this, end] { return m_ClosedByPlayer || Engine::Time::realtimeSinceStartup() >= end; });
    // The reward comes before closed, so a listener knows about it when the ad goes away.
    if (m_Script.rewarded && !m_Script.skipped && !m_ClosedByPlayer && earned) {
        const Tarnwick::Core::AdReward reward{"reward", 1};
        earned(&reward);
    }
    // Changed before the callback, which therefore finds the ad no longer on screen.
    m_State = State::Shown;
    if (m_Listener.closed) m_Listener.closed();
}

void PhoneAds::Initialize(std::function<void()> completed) {
    ++m_Initializations;
    PhoneLater(this, completed).Forget();
}

void PhoneAds::LoadInterstitial(const std::string& adUnitId, LoadCallback done) { Load(adUnitId, false, done); }

void PhoneAds::LoadRewarded(const std::string& adUnitId, LoadCallback done) { Load(adUnitId, true, done); }

void PhoneAds::Load(const std::string& adUnitId, bool rewarded, LoadCallback done) {
    ++m_Loads;
    // The exchange uses up the failure, so it hits one load. A pending skip or show failure is
    // left for the next ad that does load.
    if (auto failure = std::exchange(m_LoadFailure, std::nullopt)) {
        PhoneLater(this, [done, failure] { done({}, failure); }).Forget();
        return;
    }
    PhoneAd::Script script{m_Seconds, rewarded, std::exchange(m_SkipNext, false),
                           std::exchange(m_ShowFailure, std::nullopt)};
    auto ad = Engine::New<PhoneAd>(adUnitId, script);
    // The list holds weak references and does not keep ads alive; entries of ads that are gone are
    // dropped at each successful load.
    std::erase_if(m_Ads, [](const Engine::Weak<PhoneAd>& kept) { return !kept; });
    m_Ads.push_back(ad);
    PhoneLater(this, [done, ad] { done(ad, std::nullopt); }).Forget();
}

Engine::Ref<PhoneAd> PhoneAds::showing() const {
    for (const auto& kept : m_Ads)
        if (auto ad = kept.Lock(); ad && ad->onScreen()) return ad;
    return {};
}

}  // namespace Kelvo::Local
