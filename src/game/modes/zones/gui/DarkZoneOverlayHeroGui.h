#pragma once
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

namespace Kelvo {

/// One hero record of the zones' hero selection: the campaign's record with the hero's dark-zone stamina along
/// the card's lower edge, the mark of unlimited stamina, or the tired banner when no point is left. A locked
/// hero's tier sits lower, clear of the card's unlock banner.
class DarkZoneOverlayHeroGui : public MissionOverlayHeroGui {
public:
    static void Describe(Engine::Type<DarkZoneOverlayHeroGui>& type);

    void BeforeHide() override;

protected:
    void ShowStamina(GameModesGui::GameMode gameMode) override;
    void PlaceTier(const Hero& hero) override;

private:
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Engine::GameObject> m_UnlimitedStamina;
    Engine::Ref<Engine::GameObject> m_HeroTiredPart;
    DarkZoneStaminaRow m_Stamina;
    float m_TierY = 0;
    float m_LockedTierY = 0;
};

}  // namespace Kelvo
