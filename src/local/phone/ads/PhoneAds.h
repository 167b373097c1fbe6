#pragma once
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/server/ads/IMobileAdsSdk.h"

namespace Kelvo::Local {

/// One placeholder ad of the phone's ad network: once shown it covers the screen for its length, pays its reward
/// (when rewarded and watched to the end) and closes.
class PhoneAd : public Engine::Object, public Tarnwick::Core::IMobileAd {
public:
    struct Script {
        double seconds = 3;
        bool rewarded = false;
        /// The player closes it before the end, so no reward is paid.
        bool skipped = false;
        /// It fails to show, with this message.
        std::optional<std::string> failure;
    };

    PhoneAd(std::string adUnitId, Script script) : m_AdUnitId(std::move(adUnitId)), m_Script(std::move(script)) {}

    bool CanShowAd() const override { return m_State == State::Loaded; }
    void SetListener(Tarnwick::Core::AdScreenListener listener) override { m_Listener = std::move(listener); }
    void Show(std::function<void(const Tarnwick::Core::AdReward* reward)> earned) override;
    void Destroy() override { m_State = State::Destroyed; }

    bool onScreen() const { return m_State == State::Showing; }
    /// The player closes the ad on screen before its end: it closes at once and pays nothing.
    void Close() { m_ClosedByPlayer = m_State == State::Showing; }
    const std::string& adUnitId() const { return m_AdUnitId; }

private:
    enum class State { Loaded, Showing, Shown, Destroyed };

    Engine::Task<> Play(std::function<void(const Tarnwick::Core::AdReward* reward)> earned);

    std::string m_AdUnitId;
    Script m_Script;
    Tarnwick::Core::AdScreenListener m_Listener;
    State m_State = State::Loaded;
    bool m_ClosedByPlayer = false;
};

/// The phone's ad network: it starts and loads on a later frame and hands out placeholder ads, which a script can
/// make fail to load or to show, or have the player skip.
class PhoneAds : public Engine::Object, public Tarnwick::Core::IMobileAdsSdk {
public:
    void Initialize(std::function<void()> completed) override;
    void LoadInterstitial(const std::string& adUnitId, LoadCallback done) override;
    void LoadRewarded(const std::string& adUnitId, LoadCallback done) override;

    /// The next load fails with this message.
    void FailNextLoad(std::string message) { m_LoadFailure = std::move(message); }
    /// The next ad handed out fails to show with this message.
    void FailNextShow(std::string message) { m_ShowFailure = std::move(message); }
    /// The player closes the next ad before its end.
    void SkipNextAd() { m_SkipNext = true; }
    void SetAdSeconds(double seconds) { m_Seconds = seconds; }
    /// The ad on screen, or none.
    Engine::Ref<PhoneAd> showing() const;
    int initializations() const { return m_Initializations; }
    int loads() const { return m_Loads; }

private:
    void Load(const std::string& adUnitId, bool rewarded, LoadCallback done);

    std::optional<std::string> m_LoadFailure;
    std::optional<std::string> m_ShowFailure;
    bool m_SkipNext = false;
    double m_Seconds = 3;
    int m_Initializations = 0;
    int m_Loads = 0;
    std::vector<Engine::Weak<PhoneAd>> m_Ads;
};

}  // namespace Kelvo::Local
