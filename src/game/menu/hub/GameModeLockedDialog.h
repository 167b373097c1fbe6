#pragma once
#include "game/menu/hub/CampaignLead.h"
#include "game/menu/hub/GameModeDialog.h"

namespace Kelvo {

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
        m_Lead = {std::move(selectCampaignManager.value),
                  std::move(shortcutLocationManager.value),
                  std::move(dialogCache.value),
                  {}};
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
    CampaignLead m_Lead;
};

}  // namespace Kelvo
