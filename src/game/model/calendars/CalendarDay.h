#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class CalendarDayDataRaw;
class GameReward;
class GameRewardParsing;

/// One day of a login calendar: its rewards and whether one was claimed. It shares its record with the calendar's,
/// so a claim made on the device is seen by every reader.
class CalendarDay : public Engine::Object {
public:
    CalendarDay(int32_t dayNumber, Engine::Ref<CalendarDayDataRaw> raw, Engine::Ref<GameRewardParsing> parsing);

    /// The day's place in its calendar, from 1.
    int32_t dayNumber() const { return m_DayNumber; }
    bool claimed() const;
    int32_t claimedIndex() const;
    CalendarRarity rarity() const;
    bool canWatchAd() const;
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    /// The day's first reward, which its card shows; none for a day without rewards.
    Engine::Ref<GameReward> firstReward() const;

    void Claim(int32_t index);
    void WatchedAd();
    /// The claimed reward, made afresh from the record; none before a claim.
    Engine::Ref<GameReward> GetChosenReward() const;

private:
    int32_t m_DayNumber;
    Engine::Ref<CalendarDayDataRaw> m_Raw;
    Engine::Ref<GameRewardParsing> m_Parsing;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
};

}  // namespace Kelvo
