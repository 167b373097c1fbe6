/*
 * Counts login days by comparing calendar dates of the server's clock. Init loads the time of the
 * previous player-data load, settles the current day at once, then subscribes so that later data
 * loads repeat the check while the game stays open. The two kinds differ only in CheckLoginDay,
 * which decides whether a new date adds to the count or restarts it. Both move m_LastTimeIncreased
 * forward when they count, which keeps one day from counting twice.
 */
#include "game/model/objectives/kinds/ObjectiveLogins.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/objectives/PostedValues.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveLoginBase);
KELVO_REGISTER(ObjectiveLogin);
KELVO_REGISTER(ObjectiveLoginConsecutive);

void ObjectiveLoginBase::Construct(Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
                                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
    m_Analytics = std::move(analytics.value);
    m_PlayerManager = std::move(playerManager.value);
}

// Falls back to a default DateTime when the player manager or its clock is missing; Init checks
// for both before its first call.
Engine::DateTime ObjectiveLoginBase::Now() const {
    const auto& clock = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return clock ? clock->currentTime() : Engine::DateTime();
}

void ObjectiveLoginBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Without these services there is no time to compare, so the objective neither counts nor
    // subscribes.
    if (!m_Analytics || !m_PlayerManager || !m_PlayerManager->serverTime()) return;
    m_LastTimeIncreased =
        Engine::DateTime::FromSeconds(static_cast<double>(m_Analytics->data()->previousGetPlayerDataTime()));
    Engine::DateTime compared = m_LastTimeIncreased;
    // A fresh objective counts today unconditionally, even if the player already loaded data
    // earlier today. Setting both times to now makes the check below see the same date, so the
    // count goes to 1 and not to 2.
    if (current() == 0) {
        Increment(1);
        compared = m_LastTimeIncreased = Now();
    }
    CheckLoginDay(compared, Now());
    // Every feature hears each player-data load; a fault of this count must not keep it from the others.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
            PostedValues::Guarded(objectiveAnalyticName(), [this] { CheckLoginDay(m_LastTimeIncreased, Now()); });
        }));
}

void ObjectiveLogin::CheckLoginDay(Engine::DateTime last, Engine::DateTime now) {
    // Only the date matters: 23:50 and 00:10 the next day are two login days, while 00:10 and
    // 23:50 of one day are one.
    if (last.Date() == now.Date()) return;
    Increment(1);
    m_LastTimeIncreased = now;
}

void ObjectiveLoginConsecutive::CheckLoginDay(Engine::DateTime last, Engine::DateTime now) {
    // Whole days between the two dates, time of day dropped first: Monday 23:50 to Tuesday 00:10
    // gives 1.0, Monday to Wednesday gives 2.0.
    const double span = now.Date().SecondsSince(last.Date()) / 86400.0;
    if (span > 1.0) {
        // More than one day apart means a day was missed. The reset must come before the
        // increment, so that today stands as the first day of the new streak.
        ResetCurrentProgress();
        Increment(1);
        m_LastTimeIncreased = now;
    } else if (last.Date() != now.Date()) {
        Increment(1);
        m_LastTimeIncreased = now;
    }
}

}  // namespace Kelvo
