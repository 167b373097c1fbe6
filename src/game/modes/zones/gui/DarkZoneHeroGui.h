#pragma once
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

namespace Kelvo {

/// A team slot of the zones' mission dialogs and of their hero selection: the campaign's slot with the hero's
/// dark-zone stamina below it.
class DarkZoneHeroGui : public MissionHeroGUI {
public:
    static void Describe(Engine::Type<DarkZoneHeroGui>& type);

    const DarkZoneStaminaRow& stamina() const { return m_Stamina; }

private:
    void ShowStamina(const Engine::Ref<Hero>& hero) override;
    void ReleaseStamina() override { m_Stamina.Clear(); }

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Engine::GameObject> m_UnlimitedStamina;
    DarkZoneStaminaRow m_Stamina;
};

}  // namespace Kelvo
