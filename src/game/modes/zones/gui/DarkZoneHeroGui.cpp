#include "game/modes/zones/gui/DarkZoneHeroGui.h"

#include "engine/scene/GameObject.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneHeroGui);

void DarkZoneHeroGui::Describe(Engine::Type<DarkZoneHeroGui>& type) {
    type.Name("Kelvo::DarkZoneHeroGui")
        .Base<MissionHeroGUI>()
        .Field("m_Grid", &DarkZoneHeroGui::m_Grid)
        .Field("m_UnlimitedStamina", &DarkZoneHeroGui::m_UnlimitedStamina);
}

void DarkZoneHeroGui::ShowStamina(const Engine::Ref<Hero>& hero) {
    m_Stamina.Use(m_Grid, pool(), m_UnlimitedStamina);
    auto look = DarkZoneStaminaRow::LookOf(hero);
    // The slot has no tired mark: the overlay keeps tired heroes out of it.
    look.tired = false;
    m_Stamina.Show(look);
}

}  // namespace Kelvo
