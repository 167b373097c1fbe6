#pragma once
#include "game/menu/hub/GameModeDialog.h"

namespace Kelvo {

class CampaignMission;
class DialogCache;
class SelectCampaignManager;
class ShortcutLocationManager;

/// Says which campaign mission opens a locked mode, or a locked feature that names its own texts, and leads to
/// that mission on the campaign map. The asker sets the unlock manager's dialog values first.
class GameModeLockedDialog : public GameModeDialog {
public:
    static void Describe(Engine::Type<GameModeLockedDialog>& type) {
        type.Name("Kelvo::GameModeLockedDialog")
            .Base<GameModeDialog>()
            .Field("m_ModeLockedDescriptionText", &GameModeLockedDialog::m_ModeLockedDescriptionText)
            .Field("m_CompleteDescriptionText", &GameModeLockedDialog::m_CompleteDescriptionText)
            .Field("m_GoToCampaignButton", &GameModeLockedDialog::m_GoToCampaignButton);
    }

    void Construct(Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
        m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
        m_SelectCampaignManager = std::move(selectCampaignManager.value);
        m_DialogCache = std::move(dialogCache.value);
    }
    const Engine::Ref<CampaignMission>& campaignMission() const { return m_CampaignMission; }
    /// Takes the player to the mission on the campaign map.
    void GoToCampaign();

protected:
    void Initialize() override;
    void OnMainButton() override { GoToCampaign(); }
    Engine::Ref<Engine::Button> mainButton() const override { return m_GoToCampaignButton; }

private:
    Engine::Ref<Engine::Text> m_ModeLockedDescriptionText;
    Engine::Ref<Engine::Text> m_CompleteDescriptionText;
    Engine::Ref<Engine::Button> m_GoToCampaignButton;
    Engine::Ref<CampaignMission> m_CampaignMission;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
};

}  // namespace Kelvo
