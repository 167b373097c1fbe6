#pragma once
#include "engine/tween/Tween.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/tutorial/menu/MenuTutorialHelperAfterGuiTutorials.h"

namespace Kelvo {

class EnergyManager;

/// The hub's campaign button: never locked, it shows the energy and opens the campaign map. It pulses while the
/// hard campaign is open and its map not visited yet, and while a
/// player fresh from the guided chain is to play the sixth mission.
class CampaignGameModeButton : public GameModeButton {
public:
    static void Describe(Engine::Type<CampaignGameModeButton>& type) {
        type.Name("Kelvo::CampaignGameModeButton")
            .Base<GameModeButton>()
            .Field("m_EnergyIconParent", &CampaignGameModeButton::m_EnergyIconParent)
            .Field("m_EnergyText", &CampaignGameModeButton::m_EnergyText);
    }
    /// How long a change of energy counts.
    static constexpr float kCountSeconds = 2;

    void Construct(Engine::Optional<Engine::Ref<EnergyManager>> energyManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Menu>> menu,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager = {},
                   Engine::Optional<Engine::Ref<MenuTutorialHelperAfterGuiTutorials>> afterTutorials = {});
    void Initialize() override;
    int32_t shownEnergy() const { return m_CurrentEnergy; }

protected:
    void OnDisable() override;
    void OnButtonClicked() override;

private:
    void OnEnergyChanged(int32_t energy, int32_t change);
    void WriteEnergy(int32_t energy);

    Engine::Ref<Engine::RectTransform> m_EnergyIconParent;
    Engine::Ref<Engine::Text> m_EnergyText;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    Engine::Ref<MenuTutorialHelperAfterGuiTutorials> m_AfterTutorials;
    Engine::Tween m_Count;
    int32_t m_CurrentEnergy = 0;
    int32_t m_MaxEnergy = 0;
    bool m_EventsConnected = false;
};

}  // namespace Kelvo
