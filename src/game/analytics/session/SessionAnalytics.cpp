/*
 * Keeps the player's analytics session and reports the install, the session's start and its end.
 * Player data from the event bus opens a session when the player id is new, and Paused ends it or
 * resumes it. Unlike reporters that clear their parameters for each event, this one keeps
 * m_Parameters between events and refreshes the values in place. The "player_id" key in it also
 * serves as state: its presence means a session has been opened. The install time lives in a saved
 * record, so it survives restarts.
 */
#include "game/analytics/session/SessionAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/data/IdRandom.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/session/SessionClock.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/data/GetKelvoDataServerAction.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

namespace {

int64_t NowMilliseconds() { return Engine::Calendar::gameMilliseconds(); }

}  // namespace

SessionAnalytics::SessionAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                   Collaborators collaborators)
    : AnalyticsBase(analyticsManager), m_Collaborators(std::move(collaborators)) {
    // An unreadable record must not stop the reporter from being built. The fallback below covers
    // a failed load, an empty result and an absent persistence module, so m_SavedData is never
    // null afterwards.
    try {
        if (m_Collaborators.persistence) m_SavedData = m_Collaborators.persistence->Load<SessionAnalyticsData>();
    } catch (const std::exception& error) {
        Engine::Log::Warning("#ANALYTICS# the stored session record does not read, starting afresh: {}", error.what());
    }
    if (!m_SavedData) m_SavedData = Engine::New<SessionAnalyticsData>();
    m_Parameters.Set("event_timestamp", int32_t{0});
    disposables().Add(events.Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action) {
            // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
            try {
                OnPlayerData(action);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, "SessionAnalytics");
            }
        }));
}

std::string SessionAnalytics::PlayerId() const {
    const auto& players = m_Collaborators.playerManager;
    return players && players->data() ? players->data()->playerId() : std::string();
}

void SessionAnalytics::OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action) {
    // The event cycles are taken before any early return, so they are renewed even when the player
    // is unchanged or not yet known. A reply without cycles keeps the earlier ones.
    if (auto reply = action.As<GetKelvoDataServerAction>(); reply && reply->serverResult())
        if (reply->serverResult()->eventCycles) m_EventCycles = reply->serverResult()->eventCycles;
    const std::string id = PlayerId();
    if (id.empty()) return;
    const AnalyticValue* known = m_Parameters.Find("player_id");
    // Player data can arrive repeatedly. The same id leaves the running session alone, while a
    // different id starts a new one.
    if (known && known->isText() && known->Text() == id) return;
    StartSession(id);
}

void SessionAnalytics::StartSession(const std::string& playerId) {
    // The order matters: the install check comes first because it removes the session id and sets
    // the install time from which SetBalances counts the days. The id, start time and balances
    // must be in place before the start is sent.
    CheckInstall(playerId);
    m_Parameters.Set("player_id", playerId);
    m_Parameters.Set("os", Engine::Device::facts().system);
    NewSessionId();
    m_SessionStart = NowMilliseconds();
    SetBalances();
    SendSessionStarted();
}

void SessionAnalytics::CheckInstall(const std::string& playerId) {
    // A stored time other than the initial one means the install was already reported, so this
    // runs past here once per saved record.
    if (m_SavedData->installTimestamp != kInitialTimestamp) return;
    const int64_t now = NowMilliseconds();
    m_SavedData->installTimestamp = now;
    if (m_Collaborators.persistence) m_Collaborators.persistence->Save(*m_SavedData);
    // The install event comes before the session, so it goes out without these session values;
    // StartSession then fills them in again, except session_length, which waits for a pause.
    for (const char* key : {"session_id", "days_since_install", "days_since_install_local", "energy_left",
                            "soft_currency_balance", "hard_currency_balance", "session_length"})
        m_Parameters.Remove(key);
    m_Parameters.Set("event_timestamp", now / 1000);
    m_Parameters.Set("player_id", playerId);
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_EventName = "app_installed_origin";
    ReportEvent();
}

void SessionAnalytics::NewSessionId() {
    // The id is built from the current game time together with a random number.
    m_SessionId = SessionClock::MakeSessionId(NowMilliseconds(), Engine::IdRandom::Below(1'000'000));
    m_Parameters.Set("session_id", *m_SessionId);
}

int32_t SessionAnalytics::GetDaysSinceInstall() const {
    if (m_SavedData->installTimestamp == kInitialTimestamp) return 0;
    return SessionClock::DaysSinceInstall(m_SavedData->installTimestamp, NowMilliseconds());
}

int32_t SessionAnalytics::GetDaysSinceInstallLocal() const {
    if (m_SavedData->installTimestamp == kInitialTimestamp) return 0;
    return SessionClock::DaysSinceInstallLocal(m_SavedData->installTimestamp, NowMilliseconds(),
                                               Engine::Device::facts().utcOffsetMinutes);
}

bool SessionAnalytics::RefreshBalances() {
    // No player id means no session was ever started, and the caller is told so instead of getting
    // balances for nobody.
    if (!m_Parameters.Contains("player_id")) return false;
    SetBalances();
    return true;
}

void SessionAnalytics::SetBalances() {
    // The clock runs in milliseconds and the event carries whole seconds: 5999 becomes 5.
    m_Parameters.Set("event_timestamp", NowMilliseconds() / 1000);
    m_Parameters.Set("days_since_install", GetDaysSinceInstall());
    m_Parameters.Set("days_since_install_local", GetDaysSinceInstallLocal());
    // Each source may be absent or have no data yet; its balances then read 0 and the keys stay
    // present.
    const auto& energy = m_Collaborators.energy;
    m_Parameters.Set("energy_left", energy && energy->data() ? energy->data()->energyNumber() : 0);
    const auto wallet = m_Collaborators.wallet ? m_Collaborators.wallet->data() : nullptr;
    m_Parameters.Set("soft_currency_balance", wallet ? wallet->softCurrency() : 0);
    m_Parameters.Set("hard_currency_balance", wallet ? wallet->hardCurrency() : 0);
    m_Parameters.Set("tickets_balance", wallet ? wallet->quickWinTickets() : 0);
    m_Parameters.Set("arena_tickets_balance", wallet ? wallet->arenaTickets() : 0);
    m_Parameters.Set("darkzone_points_balance", wallet ? wallet->darkZoneTokens() : 0);
    const auto nanobots = m_Collaborators.nanobots ? m_Collaborators.nanobots->data() : nullptr;
    // The key's number is the kind's value plus one, so a kind with value 0 is written as
    // "nanobot1".
    for (const Nanobot kind : {Nanobot::Id1, Nanobot::Id2, Nanobot::Id3, Nanobot::Id4})
        m_Parameters.Set("nanobot" + std::to_string(static_cast<int32_t>(kind) + 1),
                         nanobots ? nanobots->GetNanobotCount(kind) : 0);
    m_Parameters.Set("os", Engine::Device::facts().system);
    // Only "session_end" carries a length. Removing it here keeps the length of an earlier pause
    // out of the next "session_started"; Paused sets it again after this refresh.
    m_Parameters.Remove("session_length");
}

void SessionAnalytics::SendSessionStarted() {
    m_EventName = "session_started";
    ReportEvent();
    // Raised after the report, so listeners find the session id and balances already set.
    SessionStarted.Raise();
}

void SessionAnalytics::Paused(bool paused) {
    if (!RefreshBalances()) {
        Engine::Log::Error("Analytics session is on wrong state during (un)pause");
        return;
    }
    const int64_t now = NowMilliseconds();
    if (paused) {
        m_SuspendTime = now;
        // Counted from the session's start, not from the last resume. A session paused after 60
        // seconds, resumed at 120 and paused again at 180 reports 60 and then 180, background time
        // included.
        m_Parameters.Set("session_length", static_cast<int32_t>((now - m_SessionStart) / 1000));
        m_EventName = "session_end";
        ReportEvent();
        return;
    }
    // The suspend time plus the gap, compared with now: the difference from the earliest time would overflow.
    if (!m_SuspendTime || *m_SuspendTime + kSessionGapMilliseconds < now) {
        m_SessionStart = now;
        NewSessionId();
    }
    // Sent for both outcomes, so a short break also gives another "session_started", with the
    // unchanged session id.
    SendSessionStarted();
}

}  // namespace Kelvo
