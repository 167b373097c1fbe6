/*
 * Derives the current time from the last loaded server timestamp plus the real time elapsed since
 * that load. OnLoaded sets the reference point, and the other time calculations build on
 * currentTimeStamp.
 */
#include "game/model/data/core/ServerTime.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Kelvo {

// A timestamp of 1000 loaded at counter 50 reads 1012.5 once the counter shows 62.5.
double ServerTime::currentTimeStamp() const {
    return static_cast<double>(raw().timestamp) + Engine::Time::realtimeSinceStartup() - m_RealTimeStartupOnLoad;
}

int64_t ServerTime::localCurrentTimeStamp() const {
    return static_cast<int64_t>(std::trunc(currentTimeStamp() + utcOffset()));
}

int32_t ServerTime::timeTillMidnight() const {
    return static_cast<int32_t>(std::trunc(midnight().SecondsSince(currentTime())));
}

// With midnight in 3600 seconds, a start in 600 gives 600. Once started, an end in 1800 gives 1800
// and an end in 5000 gives -1. A start of 0 counts as already begun.
int64_t ServerTime::StateChangeWait(int64_t secondsTillStart, int64_t secondsTillEnd, int64_t secondsTillMidnight) {
    if (secondsTillStart > secondsTillMidnight) return -1;
    if (secondsTillStart > 0) return secondsTillStart;
    return secondsTillEnd < 1 || secondsTillEnd > secondsTillMidnight ? -1 : secondsTillEnd;
}

bool ServerTime::shouldGetNewData() const {
    // Without a loaded timestamp the download day would be in 1970, so that case is ruled out
    // first.
    return raw().timestamp >= 1 && localCurrentTime().AddSeconds(1).Date() > downloadedDataLocalTime().Date();
}

bool ServerTime::IsWithinRange(int64_t startTimestamp, int64_t endTimestamp) const {
    const double now = currentTimeStamp();
    return now >= static_cast<double>(startTimestamp) && now < static_cast<double>(endTimestamp);
}

void ServerTime::OnLoaded() {
    DataAccessObject::OnLoaded();
    // Must precede LogClock, whose times are computed from this value.
    m_RealTimeStartupOnLoad = Engine::Time::realtimeSinceStartup();
    LogClock(m_RealTimeStartupOnLoad);
}

void ServerTime::LogClock(double realTime) const {
    // The clock is read anew for each value, so the two logged countdowns to midnight can differ
    // by a fraction.
    const Engine::DateTime now = currentTime(), next = midnight(), local = localCurrentTime();
    const Engine::DateTime localMidnight = local.Date().AddDays(1);
    Engine::Log::Info("ServerTime Time: {} midnight {} with timestamp {}", now.ToString(), next.ToString(),
                      static_cast<int64_t>(next.totalSeconds()));
    Engine::Log::Info("ServerTime {} saved real time: {} current real time: {}", raw().timestamp, realTime,
                      Engine::Time::realtimeSinceStartup());
    Engine::Log::Info("ServerTime Server Data Midnight: {} Client Calculate Server Midnight: {}",
                      GetServerDateTime(raw().nextMidnight).ToString(), next.ToString());
    Engine::Log::Info(
        "ServerTime Server Time: {} Server Midnight: {} Seconds To Midnight: {}\nClient Time: {} Client Midnight: {} "
        "Seconds To Midnight: {}",
        now.ToString(), next.ToString(), next.SecondsSince(now), local.ToString(), localMidnight.ToString(),
        localMidnight.SecondsSince(local));
}

}  // namespace Kelvo
