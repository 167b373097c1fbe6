#pragma once
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/titans/gui/TitanStaminaRow.h"

namespace Kelvo {

/// A team slot of the titan screen: the mission dialogs' slot with the hero's titan stamina as a row of pips.
class TitanHeroGui : public MissionHeroGUI {
public:
    /// What a tap on the slot asks the titan screen: to open the hero selection for it.
    using OpenSelectTitanHeroOverlay = OpenSelectHeroOverlay;

    static void Describe(Engine::Type<TitanHeroGui>& type);

    /// The pips lit now.
    int32_t staminaShown() const { return m_Stamina.lit(); }
    size_t staminaPips() const { return m_Stamina.size(); }

private:
    void ShowStamina(const Engine::Ref<Hero>& hero) override;
    void ReleaseStamina() override { m_Stamina.Clear(); }

    Engine::Ref<Engine::RectTransform> m_StaminaGrid;
    TitanStaminaRow m_Stamina;
};

}  // namespace Kelvo
