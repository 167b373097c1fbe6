/*
 * Fills a team slot's stamina row from its hero; the row is given its grid and pool before each
 * Show, and an empty slot shows 0 of 0.
 */
#include "game/modes/titans/gui/TitanHeroGui.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(TitanHeroGui);

void TitanHeroGui::Describe(Engine::Type<TitanHeroGui>& type) {
    type.Name("Kelvo::TitanHeroGui").Base<MissionHeroGUI>().Field("m_StaminaGrid", &TitanHeroGui::m_StaminaGrid);
}

void TitanHeroGui::ShowStamina(const Engine::Ref<Hero>& hero) {
    m_Stamina.Use(m_StaminaGrid, pool());
    m_Stamina.Show(hero ? hero->titanStamina() : 0, hero ? hero->maxTitanStamina() : 0);
}

}  // namespace Kelvo
