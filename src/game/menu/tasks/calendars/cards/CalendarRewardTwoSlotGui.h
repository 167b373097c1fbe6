#pragma once
#include <cstdint>

#include "engine/ui/WidgetNames.h"
#include "game/menu/heroes/textures/HeroBigPicture.h"
#include "game/menu/tasks/calendars/cards/CalendarDayCardGui.h"

namespace Kelvo {

class CalendarDay;
class HeroBigTextureManager;

/// The last day of a fortnight's board: the hero whose cards the day gives beside the number of cards, on a card
/// two cells wide; a tap opens the hero's details. The picture is loaded again only for another hero.
class CalendarRewardTwoSlotGui : public CalendarDayCardGui {
public:
    static void Describe(Engine::Type<CalendarRewardTwoSlotGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager);

    void Initialize(const CalendarDay& day, int32_t calendarCurrentDayIndex);
    void BeforeHide() override;

private:
    void ShowHero();
    void OnClick() override;

    Engine::Ref<Engine::RawImage> m_HeroImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::Text> m_CardAmount;

    Engine::Ref<Hero> m_Hero;
    /// The hero whose picture is loaded, so that the same hero's card does not load it again.
    Engine::Ref<Hero> m_PictureHero;
    HeroBigPicture m_Picture;
};

}  // namespace Kelvo
