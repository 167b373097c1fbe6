/*
 * Adds dark-zone stamina to a hero record of the selection. ShowStamina hands the row its parts
 * and then the hero's look, and BeforeHide clears it again after the base has done its own hiding.
 */
#include "game/modes/zones/gui/DarkZoneOverlayHeroGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneOverlayHeroGui);

void DarkZoneOverlayHeroGui::Describe(Engine::Type<DarkZoneOverlayHeroGui>& type) {
    type.Name("Kelvo::DarkZoneOverlayHeroGui")
        .Base<MissionOverlayHeroGui>()
        .Field("m_Grid", &DarkZoneOverlayHeroGui::m_Grid)
        .Field("m_UnlimitedStamina", &DarkZoneOverlayHeroGui::m_UnlimitedStamina)
        .Field("m_HeroTiredPart", &DarkZoneOverlayHeroGui::m_HeroTiredPart)
        .Field("m_TierY", &DarkZoneOverlayHeroGui::m_TierY)
        .Field("m_LockedTierY", &DarkZoneOverlayHeroGui::m_LockedTierY);
}

// The game mode is ignored, because this record shows dark-zone stamina whatever mode is passed.
void DarkZoneOverlayHeroGui::ShowStamina(GameModesGui::GameMode /*gameMode*/) {
    m_Stamina.Use(m_Grid, pool(), m_UnlimitedStamina, m_HeroTiredPart);
    m_Stamina.Show(DarkZoneStaminaRow::LookOf(hero()));
}

// Changes only the height and keeps the tier's horizontal place. A record without a tier part is
// left alone.
void DarkZoneOverlayHeroGui::PlaceTier(const Hero& hero) {
    if (!tierPart()) return;
    if (auto rect = Engine::RectTransform::Of(*tierPart()))
        rect->SetAnchoredPosition({rect->anchoredPosition().x, hero.isLockedHero() ? m_LockedTierY : m_TierY});
}

void DarkZoneOverlayHeroGui::BeforeHide() {
    MissionOverlayHeroGui::BeforeHide();
    m_Stamina.Clear();
}

}  // namespace Kelvo
