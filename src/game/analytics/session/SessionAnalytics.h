#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"
#include "game/analytics/session/SessionAnalyticsData.h"

namespace Tarnwick::Core {
class EventAggregator;
class IGetDataServerAction;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EnergyManager;
class EventCyclesDefinition;
class NanobotManager;
class PlayerManager;
class Wallet;

/// The player's analytics session. A session starts when a player's data arrives, ends at every pause of the
/// application, and a resume within ten minutes goes on with it; a later one starts anew. The first player data on
/// a device records the install time once and reports the install.
class SessionAnalytics : public AnalyticsBase {
public:
    struct Collaborators {
        Engine::Ref<Tarnwick::Core::PersistenceModule> persistence;
        Engine::Ref<Wallet> wallet;
        Engine::Ref<EnergyManager> energy;
        Engine::Ref<PlayerManager> playerManager;
        Engine::Ref<NanobotManager> nanobots;
    };
    static constexpr int64_t kInitialTimestamp = 0;
    static constexpr int64_t kSessionGapMilliseconds = 10 * 60'000;

    SessionAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                     Collaborators collaborators);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

    /// The current session's id; none before the first session.
    const std::optional<std::string>& GetSessionId() const { return m_SessionId; }
    /// The "session_id" value of an event: none without a session reporter or before the first session.
    static AnalyticValue IdOf(const Engine::Ref<SessionAnalytics>& session) {
        return session && session->m_SessionId ? AnalyticValue(*session->m_SessionId) : AnalyticValue();
    }
    /// The application goes to the background (true) or comes back (false).
    void Paused(bool paused);
    /// Whole days since the install, in UTC and counted by local midnights; 0 before any install time.
    int32_t GetDaysSinceInstall() const;
    int32_t GetDaysSinceInstallLocal() const;
    /// The event cycles of the latest player data; none before it.
    const Engine::Ref<EventCyclesDefinition>& eventCycles() const { return m_EventCycles; }

    /// Raised after every "session_started".
    Engine::Event<> SessionStarted;

private:
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void StartSession(const std::string& playerId);
    void CheckInstall(const std::string& playerId);
    void NewSessionId();
    bool RefreshBalances();
    void SetBalances();
    void SendSessionStarted();
    std::string PlayerId() const;

    Collaborators m_Collaborators;
    Engine::Ref<SessionAnalyticsData> m_SavedData;
    Engine::Ref<EventCyclesDefinition> m_EventCycles;
    int64_t m_SessionStart = 0;
    /// Unset until the first pause, which makes a resume without a pause start a new session.
    std::optional<int64_t> m_SuspendTime;
    std::optional<std::string> m_SessionId;
};

}  // namespace Kelvo
