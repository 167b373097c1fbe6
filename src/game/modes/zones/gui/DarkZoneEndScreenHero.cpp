/*
 * Draws a hero's dark-zone stamina on an end-screen card, first as it was before the play and
 * later as it is now. Both views go through InitializeDarkZoneStamina, which keeps the index of
 * the spent point, redraws the row and sets the tired look. Heroes with unlimited stamina are
 * never out of it and spend none.
 */
#include "game/modes/zones/gui/DarkZoneEndScreenHero.h"

#include "engine/scene/GameObject.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/zones/gui/DarkZoneTiredDialog.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneEndScreenHero);

void DarkZoneEndScreenHero::Describe(Engine::Type<DarkZoneEndScreenHero>& type) {
    type.Name("Kelvo::DarkZoneEndScreenHero")
        .Base<EndScreenHeroRecord>()
        .Field("m_UnlimitedStamina", &DarkZoneEndScreenHero::m_UnlimitedStamina);
}

void DarkZoneEndScreenHero::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_TiredDialog = menu.value->Reference<DarkZoneTiredDialog>();
}

bool DarkZoneEndScreenHero::isOutOfStamina(const Hero& hero) const {
    return !hero.hasUnlimitedDarkZoneStamina() && hero.darkZoneStamina() == 0;
}

bool DarkZoneEndScreenHero::spendsStamina(const Hero& hero) const { return !hero.hasUnlimitedDarkZoneStamina(); }

void DarkZoneEndScreenHero::ShowStaminaBeforeSpend(const Hero& hero) {
    // The hero's stamina is already reduced here, so the earlier look is worked out from the
    // current and maximum values, together with the index of the point that has to go out.
    const auto [look, spent] = DarkZoneStaminaRow::LookBeforeSpend(false, hero.hasUnlimitedDarkZoneStamina(),
                                                                   hero.maxDarkZoneStamina(), hero.darkZoneStamina());
    InitializeDarkZoneStamina(look, spent);
}

void DarkZoneEndScreenHero::ShowStaminaNow(const Engine::Ref<Hero>& hero) {
    // An empty slot gets a blank look, and -1 stands for no spent point to animate.
    if (!hero) return InitializeDarkZoneStamina({}, -1);
    // An unlimited hero's row shows its own mark, which no refill changes.
    if (!hero->hasUnlimitedDarkZoneStamina()) InitializeDarkZoneStamina(DarkZoneStaminaRow::LookOf(hero), -1);
}

void DarkZoneEndScreenHero::InitializeDarkZoneStamina(const DarkZoneStaminaRow::Look& look, int32_t indexToAnimate) {
    m_IndexToAnimate = indexToAnimate;
    // The row is given its grid, pool and unlimited mark before Show draws into them.
    m_Stamina.Use(m_Grid, m_Pool, m_UnlimitedStamina);
    m_Stamina.Show(look);
    ShowTired(look.tired);
}

Engine::Ref<Tarnwick::Core::GUIDialog> DarkZoneEndScreenHero::heroDialog() const {
    // Without a menu there is no reference, and the card has no dialog to offer.
    return m_TiredDialog ? m_TiredDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr;
}

}  // namespace Kelvo
