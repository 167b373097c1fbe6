/*
 * Puts the titan stamina row and the scared dialog behind the hooks of the general end-screen hero
 * record. Both stamina hooks end in ShowStamina, which fills the row, picks the pip to animate and
 * decides on the tired look. The dialog reference exists only if a menu was given to Construct.
 */
#include "game/modes/titans/gui/TitanEndScreenHero.h"

#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/titans/gui/TitanHeroScaredDialog.h"

namespace Kelvo {

KELVO_REGISTER(TitanEndScreenHero);

void TitanEndScreenHero::Describe(Engine::Type<TitanEndScreenHero>& type) {
    type.Name("Kelvo::TitanEndScreenHero").Base<EndScreenHeroRecord>();
}

void TitanEndScreenHero::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_ScaredDialog = menu.value->Reference<TitanHeroScaredDialog>();
}

bool TitanEndScreenHero::isOutOfStamina(const Hero& hero) const { return hero.titanStamina() == 0; }

void TitanEndScreenHero::ShowStaminaBeforeSpend(const Hero& hero) {
    // The row starts from the stamina the hero went in with; the sequence takes the fight's point away.
    ShowStamina(hero.titanStamina() + 1, hero.maxTitanStamina());
}

void TitanEndScreenHero::ShowStaminaNow(const Engine::Ref<Hero>& hero) {
    if (!hero) return ShowStamina(0, 0);
    ShowStamina(hero->titanStamina(), hero->maxTitanStamina());
}

// With 2 points left of 5, ShowStaminaBeforeSpend passes 3, so three pips are lit and index 2, the
// last lit one, is animated. A missing hero passes 0 of 0, which gives index -1 and no tired look,
// because that needs a maximum above zero.
void TitanEndScreenHero::ShowStamina(int32_t stamina, int32_t maximum) {
    m_IndexToAnimate = stamina - 1;
    m_Stamina.Use(m_Grid, m_Pool);
    m_Stamina.Show(stamina, maximum);
    ShowTired(maximum > 0 && stamina == 0);
}

Engine::Ref<Tarnwick::Core::GUIDialog> TitanEndScreenHero::heroDialog() const {
    return m_ScaredDialog ? m_ScaredDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr;
}

}  // namespace Kelvo
