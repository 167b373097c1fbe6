#pragma once
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/ServerTimeData.h"

namespace Kelvo {

/// The game server's clock, on which every timed rule runs. Each load sets it to the server's time of the reply,
/// and from then on it runs with the device's real-time counter, so changing the device's clock changes nothing.
/// The player's local day is the server's time plus the offset the server sends. Computed on every read.
class ServerTime : public Tarnwick::Core::DataAccessObject<ServerTime, ServerTimeData> {
public:
    static void Describe(Engine::Type<ServerTime>& type) { type.Name("Kelvo::ServerTime"); }

    /// Seconds since 1970 on the server's clock, with fraction.
    double currentTimeStamp() const;
    Engine::DateTime currentTime() const { return Engine::DateTime::FromSeconds(currentTimeStamp()); }
    int64_t localCurrentTimeStamp() const;
    Engine::DateTime localCurrentTime() const { return currentTime().AddSeconds(utcOffset()); }
    /// The next local midnight, on the server's clock.
    Engine::DateTime midnight() const { return localCurrentTime().Date().AddDays(1).AddSeconds(-utcOffset()); }
    Engine::DateTime lastMidnight() const { return midnight().AddDays(-1); }
    /// Whole seconds until the next local midnight: 86400 at midnight itself, never 0.
    int32_t timeTillMidnight() const;
    bool hasDownloadedDataTime() const { return raw().timestamp > 0; }
    Engine::DateTime downloadedDataLocalTime() const { return GetLocalDateTime(raw().timestamp); }
    /// The loaded data belongs to an earlier local day; from one second before midnight on, the ending day counts
    /// as gone.
    bool shouldGetNewData() const;
    int64_t installTimeStamp() const { return raw().install; }
    /// Seconds since local midnight.
    double localDayTime() const { return localCurrentTime().TimeOfDay(); }
    /// Sunday 0 to Saturday 6.
    int32_t todaysDayLocal() const { return localCurrentTime().DayOfWeek(); }
    int32_t tomorrowsDayLocal() const { return localCurrentTime().AddDays(1).DayOfWeek(); }

    static Engine::DateTime GetServerDateTime(int64_t timestamp) {
        return Engine::DateTime::FromSeconds(static_cast<double>(timestamp));
    }
    /// The weekday of a server timestamp, without the player's offset.
    static int32_t GetDayFromTimestamp(int64_t timestamp) { return GetServerDateTime(timestamp).DayOfWeek(); }
    /// Seconds to wait for a timed season's next change today: its start while that lies ahead, else its end; -1
    /// when neither comes before midnight or the season is over.
    static int64_t StateChangeWait(int64_t secondsTillStart, int64_t secondsTillEnd, int64_t secondsTillMidnight);
    /// Half-open: the start counts, the end does not.
    bool IsWithinRange(int64_t startTimestamp, int64_t endTimestamp) const;
    /// The local day of a timestamp, at 00:00:00.
    Engine::DateTime AtStartOfDay(int64_t timestamp) const { return GetLocalDateTime(timestamp).Date(); }

protected:
    void OnLoaded() override;

private:
    Engine::DateTime GetLocalDateTime(int64_t timestamp) const {
        return GetServerDateTime(timestamp).AddSeconds(utcOffset());
    }
    double utcOffset() const { return raw().utcOffset; }
    void LogClock(double realTime) const;

    double m_RealTimeStartupOnLoad = 0;
};

}  // namespace Kelvo
