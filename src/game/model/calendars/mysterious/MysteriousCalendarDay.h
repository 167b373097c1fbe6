#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {
class GameReward;
}

namespace Kelvo::MysteriousCalendar {

/// One of the mysterious calendar's seven days as the boards show it: its number, the reward claimed on it (none
/// yet, or none for a missed day) and the least rarity it deals.
class MysteriousCalendarDay : public Engine::Object {
public:
    MysteriousCalendarDay(int32_t day, Engine::Ref<GameReward> claimedReward, CalendarRarity rarity)
        : m_DayNumber(day), m_Reward(std::move(claimedReward)), m_MinimalRarity(rarity) {}

    /// 1 to 7.
    int32_t dayNumber() const { return m_DayNumber; }
    const Engine::Ref<GameReward>& reward() const { return m_Reward; }
    CalendarRarity minimalRarity() const { return m_MinimalRarity; }
    bool isClaimed() const { return static_cast<bool>(m_Reward); }

private:
    int32_t m_DayNumber;
    Engine::Ref<GameReward> m_Reward;
    CalendarRarity m_MinimalRarity;
};

}  // namespace Kelvo::MysteriousCalendar
