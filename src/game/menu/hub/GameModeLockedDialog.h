#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

class CampaignMission;
class GameModesUnlockManager;
class Menu;

/// Says which campaign mission opens a locked mode, or a locked feature that names its own texts, and leads to
/// that mission on the campaign map. The asker sets the unlock manager's dialog values first.
class GameModeLockedDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<GameModeLockedDialog>& type) {
        type.Name("Kelvo::GameModeLockedDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_TitleText", &GameModeLockedDialog::m_TitleText)
            .Field("m_IconImage", &GameModeLockedDialog::m_IconImage)
            .Field("m_ModeLockedDescriptionText", &GameModeLockedDialog::m_ModeLockedDescriptionText)
            .Field("m_CompleteDescriptionText", &GameModeLockedDialog::m_CompleteDescriptionText)
            .Field("m_GoToCampaignButton", &GameModeLockedDialog::m_GoToCampaignButton)
            .Field("m_CloseButton", &GameModeLockedDialog::m_CloseButton);
    }
    void Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Menu>> menu);

    const Engine::Ref<CampaignMission>& campaignMission() const { return m_CampaignMission; }
    /// Takes the player to the mission on the campaign map.
    void GoToCampaign();

protected:
    void OnDestroy() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void Close();

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Text> m_ModeLockedDescriptionText;
    Engine::Ref<Engine::Text> m_CompleteDescriptionText;
    Engine::Ref<Engine::Button> m_GoToCampaignButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<CampaignMission> m_CampaignMission;
};

}  // namespace Kelvo
