#pragma once
#include <cstdint>

#include "game/menu/tasks/calendars/cards/CalendarDayCardGui.h"

namespace Kelvo {

class CalendarDay;
class RewardCardGui;
namespace MysteriousCalendar {
class MysteriousCalendarDay;
}

/// The medium day card of a week's board: the day's reward on its reward card, which a tap explains, over the
/// shared day look. A day of the mysterious calendar gone by without a reward is missed.
class CalendarRewardMediumGui : public CalendarDayCardGui {
public:
    static void Describe(Engine::Type<CalendarRewardMediumGui>& type);

    void InitializeCalendarDay(const CalendarDay& day, int32_t calendarCurrentDayIndex);
    void InitializeMysteryCalendarDay(const MysteriousCalendar::MysteriousCalendarDay& day,
                                      int32_t calendarCurrentDayIndex);
    void BeforeHide() override;

private:
    void Initialize(const Engine::Ref<GameReward>& reward, const Day& day);

    Engine::Ref<Engine::GameObject> m_CardPart;
    Engine::Ref<RewardCardGui> m_Reward;
};

}  // namespace Kelvo
