#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CalendarDay;
class GameReward;
namespace MysteriousCalendar {
class MysteriousCalendarDay;
}
class RewardCardGui;

/// A day card of a calendar board: the day's reward on its card, tinted by the day's rarity, lit while it is today
/// and unclaimed, dimmed and ticked once claimed, and the day's label (today, tomorrow or its number). A day
/// without a reward shows a question mark; a card of a hero's cards names the hero when it has room for the name.
/// A tap on the reward explains it. The calendar rows' cells and the last day's wide card are cards of this kind.
class CalendarRewardMediumGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CalendarRewardMediumGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void InitializeCalendarDay(const CalendarDay& day, int32_t calendarCurrentDayIndex);
    /// A day of the mysterious calendar: one gone by without a reward is missed.
    void InitializeMysteryCalendarDay(const MysteriousCalendar::MysteriousCalendarDay& day,
                                      int32_t calendarCurrentDayIndex);
    void BeforeHide();

    /// The label of a day: "ID_Today", "ID_Tomorrow" or `dayFormat` with its number.
    static const char* DayLabelId(int32_t dayNumber, int32_t currentDayIndex, const char* dayFormat);

private:
    void Initialize(const Engine::Ref<GameReward>& reward, bool isClaimed, bool isMissed, int32_t dayNumber,
                    int32_t rarity, int32_t currentDayIndex);
    void SetHeroName(const Engine::Ref<GameReward>& reward);

    void SetDay(int32_t dayNumber, int32_t currentDayIndex);

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_RarityGlow;
    Engine::Ref<Engine::Image> m_RarityOverlay;
    Engine::Ref<Engine::Image> m_RarityGradient;
    Engine::Ref<Engine::GameObject> m_TodayHighlight;
    Engine::Ref<Engine::GameObject> m_Claimed;
    Engine::Ref<Engine::GameObject> m_Missed;
    Engine::Ref<Engine::GameObject> m_CardPart;
    Engine::Ref<RewardCardGui> m_Reward;
    Engine::Ref<Engine::GameObject> m_MysteryPart;
    Engine::Ref<Engine::Text> m_QuestionMark;
    Engine::Ref<Engine::Text> m_Day;
    Engine::Ref<Engine::Text> m_HeroName;
    /// The label of a day neither today nor tomorrow; the wide card says "reward" with it.
    std::string m_DayFormat = "ID_DayX";
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
