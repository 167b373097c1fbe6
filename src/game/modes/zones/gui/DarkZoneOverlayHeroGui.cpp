#include "game/modes/zones/gui/DarkZoneOverlayHeroGui.h"

#include "engine/scene/GameObject.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneOverlayHeroGui);

void DarkZoneOverlayHeroGui::Describe(Engine::Type<DarkZoneOverlayHeroGui>& type) {
    type.Name("Kelvo::DarkZoneOverlayHeroGui")
        .Base<MissionOverlayHeroGui>()
        .Field("m_Grid", &DarkZoneOverlayHeroGui::m_Grid)
        .Field("m_UnlimitedStamina", &DarkZoneOverlayHeroGui::m_UnlimitedStamina)
        .Field("m_HeroTiredPart", &DarkZoneOverlayHeroGui::m_HeroTiredPart);
}

void DarkZoneOverlayHeroGui::ShowStamina(GameModesGui::GameMode /*gameMode*/) {
    m_Stamina.Use(m_Grid, pool(), m_UnlimitedStamina, m_HeroTiredPart);
    m_Stamina.Show(DarkZoneStaminaRow::LookOf(hero()));
}

void DarkZoneOverlayHeroGui::BeforeHide() {
    MissionOverlayHeroGui::BeforeHide();
    m_Stamina.Clear();
}

}  // namespace Kelvo
