#pragma once
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/titans/gui/TitanStaminaRow.h"

namespace Kelvo {

/// One hero record of the titan fight's hero selection: the campaign's record with an unlocked hero's titan stamina
/// as pips above the power, and a hero without any as scared.
class TitanOverlayHeroGui : public MissionOverlayHeroGui {
public:
    static void Describe(Engine::Type<TitanOverlayHeroGui>& type);

    void BeforeHide() override;

protected:
    void ShowStamina(GameModesGui::GameMode gameMode) override;

private:
    Engine::Ref<Engine::RectTransform> m_StaminaGrid;
    Engine::Ref<Engine::GameObject> m_ScaredPart;
    TitanStaminaRow m_Stamina;
};

}  // namespace Kelvo
