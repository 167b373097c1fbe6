/*
 * Fills one calendar day card from either a regular day or a day of the mysterious calendar. Both
 * public initializers reduce their day to the same plain values and hand them to Initialize, which
 * sets visibility, tint and dimming and then the day label; the hero's name follows as a separate
 * step. Day numbers run one ahead of the current day index, so today is the day whose number
 * equals the index plus one. Widgets are tested for null before use, so a layout may leave out
 * parts.
 */
#include "game/menu/tasks/calendars/CalendarRewardMediumGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/calendars/CalendarRarityGui.h"
#include "game/model/calendars/mysterious/MysteriousCalendarDay.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(CalendarRewardMediumGui);

namespace {
constexpr float kDimmedAlpha = 0.4f;
}

// m_Localization is not among these fields: it arrives through Construct and may be null, in which
// case SetDay shows the bare label id.
void CalendarRewardMediumGui::Describe(Engine::Type<CalendarRewardMediumGui>& type) {
    type.Name("Kelvo::CalendarRewardMediumGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &CalendarRewardMediumGui::m_CanvasGroup)
        .Field("m_RarityGlow", &CalendarRewardMediumGui::m_RarityGlow)
        .Field("m_RarityOverlay", &CalendarRewardMediumGui::m_RarityOverlay)
        .Field("m_RarityGradient", &CalendarRewardMediumGui::m_RarityGradient)
        .Field("m_TodayHighlight", &CalendarRewardMediumGui::m_TodayHighlight)
        .Field("m_Claimed", &CalendarRewardMediumGui::m_Claimed)
        .Field("m_Missed", &CalendarRewardMediumGui::m_Missed)
        .Field("m_CardPart", &CalendarRewardMediumGui::m_CardPart)
        .Field("m_Reward", &CalendarRewardMediumGui::m_Reward)
        .Field("m_MysteryPart", &CalendarRewardMediumGui::m_MysteryPart)
        .Field("m_QuestionMark", &CalendarRewardMediumGui::m_QuestionMark)
        .Field("m_Day", &CalendarRewardMediumGui::m_Day)
        .Field("m_HeroName", &CalendarRewardMediumGui::m_HeroName)
        .Field("m_DayFormat", &CalendarRewardMediumGui::m_DayFormat);
}

void CalendarRewardMediumGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

// A regular day passes false for missed, so only a claim can dim it, and only its first reward
// reaches the card.
void CalendarRewardMediumGui::InitializeCalendarDay(const CalendarDay& day, int32_t calendarCurrentDayIndex) {
    Initialize(day.firstReward(), day.claimed(), false, day.dayNumber(), static_cast<int32_t>(day.rarity()),
               calendarCurrentDayIndex);
    SetHeroName(day.firstReward());
}

void CalendarRewardMediumGui::InitializeMysteryCalendarDay(const MysteriousCalendar::MysteriousCalendarDay& day,
                                                           int32_t calendarCurrentDayIndex) {
    // A day counts as missed only when it lies before today and holds no reward. With index 3
    // today is day 4: an empty day 2 is missed, while an empty day 4 or 5 is still open.
    const bool missed = !day.reward() && day.dayNumber() < calendarCurrentDayIndex + 1;
    Initialize(day.reward(), day.isClaimed(), missed, day.dayNumber(), static_cast<int32_t>(day.minimalRarity()),
               calendarCurrentDayIndex);
    SetHeroName(day.reward());
}

// The name is found by narrowing step by step: card reward, its card, hero card, hero. Any failed
// step, a null reward included, ends in a null hero, and the text is still written so that a name
// from an earlier day does not linger.
void CalendarRewardMediumGui::SetHeroName(const Engine::Ref<GameReward>& reward) {
    if (!m_HeroName) return;
    const auto card = reward.As<GameRewardCard>();
    const auto heroCard = card && card->card() ? card->card().As<HeroCard>() : nullptr;
    const auto hero = heroCard ? heroCard->hero() : nullptr;
    m_HeroName->SetText(hero ? hero->name() : std::string());
}

void CalendarRewardMediumGui::Initialize(const Engine::Ref<GameReward>& reward, bool isClaimed, bool isMissed,
                                         int32_t dayNumber, int32_t rarity, int32_t currentDayIndex) {
    const bool isToday = dayNumber == currentDayIndex + 1;
    if (m_CardPart) m_CardPart->SetActive(static_cast<bool>(reward));
    if (m_MysteryPart) m_MysteryPart->SetActive(!reward);
    // Without a reward m_Reward keeps its former content, which is why the card part is switched
    // off above.
    if (reward && m_Reward) m_Reward->Initialize(reward);
    if (m_QuestionMark) {
        m_QuestionMark->SetText("?");
        // Today is tested first and so wins over missed. The colour is set even when a reward
        // hides the mystery part.
        m_QuestionMark->SetColor(isToday    ? KelvoColors::yellowCalendarToday()
                                 : isMissed ? KelvoColors::redCalendarMissed().WithAlpha(0.8f)
                                            : Engine::Color{1, 1, 1, 0.2f});
    }
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(isClaimed || isMissed ? kDimmedAlpha : 1.f);
    if (m_Missed) m_Missed->SetActive(isMissed);
    const auto kind = static_cast<CalendarRarity>(rarity);
    if (m_RarityGlow) m_RarityGlow->SetColor(CalendarRarityGui::GetGlowColor(kind));
    if (m_RarityOverlay) m_RarityOverlay->SetColor(CalendarRarityGui::GetOverlayColor(kind));
    if (m_RarityGradient) m_RarityGradient->SetColor(CalendarRarityGui::GetGradientColor(kind));
    // The highlight goes out as soon as today is claimed, although the label still says today.
    if (m_TodayHighlight) m_TodayHighlight->SetActive(isToday && !isClaimed);
    if (m_Claimed) m_Claimed->SetActive(isClaimed);
    SetDay(dayNumber, currentDayIndex);
}

// With index 4, day 5 gives "ID_Today", day 6 "ID_Tomorrow", and days 3 and 7 give `format`. That
// pointer is returned as it came, so it is valid only as long as the caller's string.
const char* CalendarRewardMediumGui::DayLabelId(int32_t dayNumber, int32_t currentDayIndex, const char* format) {
    if (dayNumber == currentDayIndex + 1) return "ID_Today";
    if (dayNumber == currentDayIndex + 2) return "ID_Tomorrow";
    return format;
}

void CalendarRewardMediumGui::SetDay(int32_t dayNumber, int32_t currentDayIndex) {
    if (!m_Day) return;
    const bool isToday = dayNumber == currentDayIndex + 1;
    m_Day->SetColor(isToday ? KelvoColors::yellowCalendarToday() : Engine::Color{1, 1, 1, 1});
    const std::string id = DayLabelId(dayNumber, currentDayIndex, m_DayFormat.c_str());
    if (!m_Localization) return m_Day->SetText(id);
    // Only the day format takes the number as an argument. Comparing the id with m_DayFormat tells
    // which of the two localization calls applies.
    m_Day->SetText(id == m_DayFormat.c_str()
                       ? m_Localization->LocalizeFormat(id, {Tarnwick::Core::NumberFormatting::Format(dayNumber)})
                       : m_Localization->Localize(id));
}

void CalendarRewardMediumGui::BeforeHide() {
    if (m_Reward) m_Reward->BeforeHide();
    if (m_TodayHighlight) m_TodayHighlight->SetActive(false);
}

}  // namespace Kelvo
