/*
 * Adds stamina pips and a scared marker to the mission hero record, and clears the pips when the
 * record is hidden.
 */
#include "game/modes/titans/gui/TitanOverlayHeroGui.h"

#include "engine/scene/GameObject.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(TitanOverlayHeroGui);

void TitanOverlayHeroGui::Describe(Engine::Type<TitanOverlayHeroGui>& type) {
    type.Name("Kelvo::TitanOverlayHeroGui")
        .Base<MissionOverlayHeroGui>()
        .Field("m_StaminaGrid", &TitanOverlayHeroGui::m_StaminaGrid)
        .Field("m_ScaredPart", &TitanOverlayHeroGui::m_ScaredPart);
}

void TitanOverlayHeroGui::ShowStamina(GameModesGui::GameMode gameMode) {
    // Locked heroes, empty records and other game modes show neither pips nor marker.
    const bool shown = gameMode == GameModesGui::GameMode::Titan && hero() && !hero()->isLockedHero();
    m_Stamina.Use(m_StaminaGrid, pool());
    if (shown)
        m_Stamina.Show(hero()->titanStamina(), hero()->maxTitanStamina());
    else
        m_Stamina.Clear();
    // The test of shown comes first and guards the hero access; stamina 0 turns the marker on, 2
    // turns it off.
    if (m_ScaredPart) m_ScaredPart->SetActive(shown && hero()->titanStamina() == 0);
}

void TitanOverlayHeroGui::BeforeHide() {
    MissionOverlayHeroGui::BeforeHide();
    m_Stamina.Clear();
}

}  // namespace Kelvo
