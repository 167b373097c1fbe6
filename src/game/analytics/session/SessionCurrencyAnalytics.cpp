/*
 * Answers a session start by collecting the wallet's balances and the session's event cycles into
 * one event. The constructor subscribes to the session and registers the matching removal; the
 * handler then clears the parameters, fills them and reports them. A missing wallet or missing
 * cycles still lead to an event, with zeros or "none" in their place.
 */
#include "game/analytics/session/SessionCurrencyAnalytics.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/data/AsciiCase.h"
#include "engine/platform/Calendar.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/session/SessionAnalytics.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), Engine::AsciiLower);
    return text;
}

// The start belongs to the window and the end does not: with 100 and 200 the cycle is active from
// 100 to 199, so of two cycles that meet at 200 just one is active.
bool IsActive(const CycleDefinition& cycle) {
    const int64_t now = Engine::Calendar::gameSeconds();
    return cycle.startTimeStamp <= now && now < cycle.endTimeStamp;
}

}  // namespace

SessionCurrencyAnalytics::SessionCurrencyAnalytics(AnalyticsManager& analyticsManager,
                                                   Engine::Ref<SessionAnalytics> session, Engine::Ref<Wallet> wallet)
    : AnalyticsBase(analyticsManager), m_Session(std::move(session)), m_Wallet(std::move(wallet)) {
    m_EventName = "session_detail_currencies";
    m_Session->SessionStarted.Add(this, [this] {
        // A failure is logged here so that it does not travel back into the session that raised
        // the signal.
        try {
            OnSessionStarted();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "SessionCurrencyAnalytics");
        }
    });
    // The handler holds a bare pointer to this object, so it has to be removed before the object
    // goes; the closure keeps its own copy of the session reference to do so.
    disposables().Add(Engine::Disposable([session = m_Session, this] { session->SessionStarted.RemoveAll(this); }));
}

void SessionCurrencyAnalytics::OnSessionStarted() {
    const auto wallet = m_Wallet ? m_Wallet->data() : nullptr;
    const auto held = [&wallet](CurrencyType type) { return wallet ? wallet->GetCurrency(type) : 0; };
    m_Parameters.Clear();
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("hard_currency", held(CurrencyType::Hard));
    m_Parameters.Set("soft_currency", held(CurrencyType::Soft));
    m_Parameters.Set("quickwin_tickets", held(CurrencyType::QuickWinTicket));
    m_Parameters.Set("arena_tickets", held(CurrencyType::ArenaTicket));
    m_Parameters.Set("arena_tokens", held(CurrencyType::ArenaToken));
    m_Parameters.Set("versus_tokens", held(CurrencyType::VersusToken));
    m_Parameters.Set("alliance_tokens", held(CurrencyType::AllianceToken));
    const auto& cycles = m_Session->eventCycles();
    // Without a primary cycle the faction is none rather than a failure.
    const bool primary = cycles && cycles->primaryCycle;
    m_Parameters.Set("faction_event", primary ? Lower(cycles->primaryCycle->factionId) : std::string("none"));
    m_Parameters.Set("faction_event_tokens", held(CurrencyType::PrimaryEventToken));
    // The secondary cycle counts only inside its time window; outside it the theme is "none" and
    // its tokens are sent as 0, whatever the wallet holds.
    const bool special = cycles && cycles->secondaryCycle && IsActive(*cycles->secondaryCycle);
    m_Parameters.Set("special_event", special ? Lower(cycles->secondaryCycle->theme) : std::string("none"));
    m_Parameters.Set("special_event_tokens", special ? held(CurrencyType::SecondaryEventToken) : 0);
    m_Parameters.Set("intel", held(CurrencyType::Intel));
    ReportEvent();
}

}  // namespace Kelvo
