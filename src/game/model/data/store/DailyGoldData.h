#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/DailyGoldDataRaw.h"

namespace Kelvo {

class ServerTime;

/// The data model of the player's record: a daily-gold purchase and the days already claimed. Day 0 is the day of
/// the purchase, which pays nothing more; every later day of the plan pays its gold once, on its day or, by ad, on
/// the day after. Everything is computed from the record and the server's clock on each read.
class DailyGoldData : public Tarnwick::Core::DataAccessObject<DailyGoldData, DailyGoldDataRaw> {
public:
    static void Describe(Engine::Type<DailyGoldData>& type) { type.Name("Kelvo::DailyGoldData"); }

    /// The server's clock the days are counted on; without one the plan reads as bought today.
    void SetClock(Engine::Ref<ServerTime> clock) { m_Clock = std::move(clock); }

    bool isPurchased() const;
    int32_t dayId() const;
    int32_t yesterdaysDayId() const { return dayId() - 1; }
    int32_t lastDayId() const { return raw().days - 1; }
    bool isLastDay() const { return dayId() >= raw().days - 1; }
    bool claimedToday() const;
    bool claimedYesterday() const;
    int32_t gold() const { return raw().gold; }
    int32_t secondsTillMidnight() const;
    bool isNewOrLapsedPlayer() const { return raw().purchasedTs == 0; }

    void ClaimToday();
    void ClaimYesterday();

    /// Today's day id for a plan bought at `purchasedTs`, given today's next midnight: the server counts the plan's
    /// days by the same rule.
    static int32_t DayIdAt(int64_t purchasedTs, double nextMidnight);

private:
    void Claim(int32_t dayId);

    Engine::Ref<ServerTime> m_Clock;
};

}  // namespace Kelvo
