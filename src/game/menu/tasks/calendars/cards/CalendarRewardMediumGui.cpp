/*
 * Turns a day of either calendar into the shared Day plus its reward, then shows both. The two
 * public entry points differ in how they read the day and meet in Initialize, which fills the
 * reward card and leaves the rest to ShowDay.
 */
#include "game/menu/tasks/calendars/cards/CalendarRewardMediumGui.h"

#include "engine/scene/GameObject.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/calendars/mysterious/MysteriousCalendarDay.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(CalendarRewardMediumGui);

void CalendarRewardMediumGui::Describe(Engine::Type<CalendarRewardMediumGui>& type) {
    // Lists the two fields added here; the shared widgets are described by the base.
    type.Name("Kelvo::CalendarRewardMediumGui")
        .Base<CalendarDayCardGui>()
        .Field("m_CardPart", &CalendarRewardMediumGui::m_CardPart)
        .Field("m_Reward", &CalendarRewardMediumGui::m_Reward);
}

void CalendarRewardMediumGui::InitializeCalendarDay(const CalendarDay& day, int32_t calendarCurrentDayIndex) {
    // Missed is fixed to false, so a day of this calendar is not crossed out.
    Initialize(day.firstReward(), {day.dayNumber(), calendarCurrentDayIndex, day.claimed(), false, day.rarity()});
}

void CalendarRewardMediumGui::InitializeMysteryCalendarDay(const MysteriousCalendar::MysteriousCalendarDay& day,
                                                           int32_t calendarCurrentDayIndex) {
    // With current index 4 today is day 5, so day 4 without a reward is missed, while day 5 is not
    // yet.
    const bool missed = !day.reward() && day.dayNumber() < calendarCurrentDayIndex + 1;
    Initialize(day.reward(), {day.dayNumber(), calendarCurrentDayIndex, day.isClaimed(), missed, day.minimalRarity()});
}

void CalendarRewardMediumGui::Initialize(const Engine::Ref<GameReward>& reward, const Day& day) {
    // The reward card keeps its former content when there is no reward, so its part is hidden
    // instead.
    if (m_CardPart) m_CardPart->SetActive(static_cast<bool>(reward));
    if (reward && m_Reward) m_Reward->Initialize(reward);
    ShowDay(day, reward);
}

void CalendarRewardMediumGui::BeforeHide() {
    // The reward card has a BeforeHide of its own, which the base does not know about.
    if (m_Reward) m_Reward->BeforeHide();
    CalendarDayCardGui::BeforeHide();
}

}  // namespace Kelvo
