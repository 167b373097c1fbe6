#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Rounding.h"

#include "game/model/records/competition/TimeRechargingCurrency.h"

namespace Kelvo {

/// The arenas' free entries: one more every `periodSeconds`, up to `cap`. The record holds the amount at the time
/// one period before its `next` refill; what was earned since is counted when asked, so the record changes only
/// when an entry is spent.
class FreeEntries {
public:
    FreeEntries(int64_t periodSeconds, int32_t cap) : m_Period(periodSeconds), m_Cap(cap) {}
    /// The rule of a table's `freeEntryMinutes` and `maximumFreeAttempts`, each rounded half to even.
    static FreeEntries FromTable(float minutes, float cap) {
        return FreeEntries(Engine::RoundToInt<int64_t>(minutes) * 60, Engine::RoundToInt<int32_t>(cap));
    }
    int32_t cap() const { return m_Cap; }

    int32_t Amount(const TimeRechargingCurrency& record, int64_t now) const {
        return record.amount + Earned(record, now);
    }
    bool IsFull(const TimeRechargingCurrency& record, int64_t now) const { return Amount(record, now) >= m_Cap; }
    /// Seconds to the next refill; never below 0.
    int64_t SecondsTillNext(const TimeRechargingCurrency& record, int64_t now) const {
        return std::max<int64_t>(0, NextRefill(record, now) - now);
    }
    /// Spends one entry held now; false, changing nothing, when none is held. A full stock starts its refill
    /// clock now.
    bool Spend(TimeRechargingCurrency& record, int64_t now) const {
        const int32_t held = Amount(record, now);
        if (held < 1) return false;
        const int64_t next = held >= m_Cap ? now + m_Period : NextRefill(record, now);
        record.amount = held - 1;
        record.next = next;
        return true;
    }

private:
    int64_t Since(const TimeRechargingCurrency& record) const { return record.next - m_Period; }
    int64_t Periods(const TimeRechargingCurrency& record, int64_t now) const {
        if (m_Period <= 0) return 0;
        // The seconds are subtracted in 64 bits first; only the small difference is divided in single precision.
        return static_cast<int64_t>(std::floor(static_cast<float>(now - Since(record)) / static_cast<float>(m_Period)));
    }
    int32_t Earned(const TimeRechargingCurrency& record, int64_t now) const {
        const int64_t room = std::max(0, m_Cap - record.amount);
        return static_cast<int32_t>(std::clamp<int64_t>(Periods(record, now), 0, room));
    }
    int64_t NextRefill(const TimeRechargingCurrency& record, int64_t now) const {
        return Since(record) + m_Period * (std::max<int64_t>(Periods(record, now), 0) + 1);
    }

    int64_t m_Period;
    int32_t m_Cap;
};

/// The free entries an arena kind's record holds now under `rule`; none without the record.
inline int32_t FreeEntriesHeld(const Engine::Ref<TimeRechargingCurrency>& record, const FreeEntries& rule,
                               int64_t now) {
    return record ? rule.Amount(*record, now) : 0;
}
/// Seconds to the record's next free entry under `rule`; 0 with none due.
inline int64_t SecondsTillFreeEntry(const Engine::Ref<TimeRechargingCurrency>& record, const FreeEntries& rule,
                                    int64_t now) {
    return record && !rule.IsFull(*record, now) ? rule.SecondsTillNext(*record, now) : 0;
}

}  // namespace Kelvo
