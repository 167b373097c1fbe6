/*
 * Fills the locked dialog from the unlock manager's values and sends the player to the mission
 * found there. The text ids and the mission come either from the asker's overrides or from the
 * requested mode's preset. Both branches fill the same variables, so the widgets are written in
 * one place. Initialize keeps the mission, and GoToCampaign passes it on later.
 */
#include "game/menu/hub/GameModeLockedDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/menu/chrome/unlocks/GameModePresets.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(GameModeLockedDialog);

void GameModeLockedDialog::Initialize() {
    GameModeDialog::Initialize();
    const auto& unlocks = m_GameModesUnlockManager;
    if (!unlocks || !localization) return;
    std::string title, description, complete;
    int32_t missionId = -1;
    if (unlocks->overrideLocalizations) {
        title = unlocks->titleLocId;
        description = unlocks->descriptionLocId;
        complete = unlocks->completeDescriptionLocId;
        m_CampaignMission = unlocks->overrideMission();
        missionId = unlocks->bottomButtonMissionId;
    } else {
        const GameModesGui::GameMode mode = unlocks->requestedGameMode;
        const auto row = GameModesUnlockManager::RowOf(mode);
        // A mode without a row has no preset to read, so it is logged and no widget is written.
        if (!row) {
            Engine::Log::Error("GameModeLockedDialog has no lock for mode {}", static_cast<int>(mode));
            return;
        }
        title = GameModesGui::GetLockedTitle(mode);
        description = GameModesGui::GetLockedDescription(mode);
        complete = GameModesGui::GetCompleteToUnlockDescription(mode);
        m_CampaignMission = unlocks->GetLockMission(*row);
        missionId = unlocks->GetLockMissionId(*row);
    }
    if (m_TitleText) m_TitleText->SetText(localization->Localize(title));
    // A lock mission the campaign does not have leaves out the mission's place and the way to it.
    if (m_ModeLockedDescriptionText)
        m_ModeLockedDescriptionText->SetText(
            m_CampaignMission ? localization->LocalizeFormat(description, {m_CampaignMission->missionWorldName()})
                              : localization->Localize("ID_ModeLockedKeepPlaying"));
    if (m_CompleteDescriptionText)
        m_CompleteDescriptionText->SetText(localization->LocalizeFormat(complete, {missionId}));
    // Set on each initialisation in both directions, so the button comes back for a mission after
    // a show that had none.
    if (m_GoToCampaignButton) m_GoToCampaignButton->gameObject().SetActive(static_cast<bool>(m_CampaignMission));
}

void GameModeLockedDialog::GoToCampaign() {
    // The lead is built in this class's Construct with an empty menu, while m_Menu is set by the
    // base class's Construct. The menu is therefore filled in here, before GoTo.
    m_Lead.menu = m_Menu;
    m_Lead.GoTo(m_CampaignMission, *m_GuiModule);
}

}  // namespace Kelvo
