#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/WidgetNames.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"
#include "game/menu/tasks/calendars/cards/CalendarDayCardGui.h"

namespace Kelvo {

class CalendarDay;
class HeroBigTextureManager;
class HeroTagRecord;
namespace MysteriousCalendar {
class MysteriousCalendarDay;
}

/// The wide card of a week's last day: the hero whose cards the day gives, large, with its name, stars and tags;
/// a tap opens the hero's details. A day without a hero shows the question mark.
class CalendarRewardWideGui : public CalendarDayCardGui {
public:
    static void Describe(Engine::Type<CalendarRewardWideGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager);

    void InitializeCalendarDay(const CalendarDay& day, int32_t calendarCurrentDayIndex);
    void InitializeMysteryCalendarDay(const MysteriousCalendar::MysteriousCalendarDay& day,
                                      int32_t calendarCurrentDayIndex);
    void BeforeHide() override;

private:
    void Initialize(const Engine::Ref<GameReward>& reward, const Day& day);
    void SetStars(int32_t tier, int32_t maxTier, const std::string& heroName);
    void SetTags(const Hero* hero);
    void OnClick() override;

    Engine::Ref<Engine::GameObject> m_HeroPart;
    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::RectTransform> m_StarsParentRectTransform;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    std::vector<Engine::Ref<HeroTagRecord>> m_Tags;
    /// The stars follow the name on its line: where the name starts, seen from the stars' anchor.
    float m_NameStart = 304;

    Engine::Ref<Hero> m_Hero;
    HeroBigPicture m_Picture;
};

}  // namespace Kelvo
