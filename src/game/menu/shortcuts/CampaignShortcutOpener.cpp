/*
 * Handles a press on a campaign shortcut in two steps that the caller joins: ShowWhyLocked reports
 * whether the mission is locked and explains it, and Open selects the mission and shows its
 * dialog. Both prepare the shared managers before showing anything, and both go through Show,
 * which passes over a dialog that is absent.
 */
#include "game/menu/shortcuts/CampaignShortcutOpener.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/shortcuts/locations/CampaignShortcutLocation.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"

namespace Kelvo {

KELVO_REGISTER(CampaignShortcutOpener);

CampaignShortcutOpener::CampaignShortcutOpener(Engine::Ref<CampaignManager> campaignManager,
                                               Engine::Ref<DialogCache> dialogCache,
                                               Engine::Ref<GameModesUnlockManager> gameModesUnlockManager,
                                               Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                               const Engine::Ref<Tarnwick::Core::GUIMenu>& menu)
    : m_CampaignManager(std::move(campaignManager)),
      m_DialogCache(std::move(dialogCache)),
      m_GameModesUnlockManager(std::move(gameModesUnlockManager)),
      m_SelectCampaignManager(std::move(selectCampaignManager)) {
    // Without a menu the three dialog references stay null. Missions can still be selected and
    // locks reported, but no dialog appears.
    if (!menu) return;
    m_CampaignDialog = menu->Reference<CampaignDialog>();
    m_GameModeLockedDialog = menu->Reference<GameModeLockedDialog>();
    m_LocationLockedDialog = menu->Reference<LocationLockedDialog>();
}

bool CampaignShortcutOpener::ShowWhyLocked(const Engine::Ref<CampaignMission>& mission, Difficulty difficulty,
                                           Tarnwick::Core::GUIModule& guiModule) {
    // The mission is dereferenced here, so it must not be null.
    if (!CampaignShortcutLocation::IsLockedFor(*mission, difficulty)) return false;
    // The mode's lock is tested before the location's, so a hard mission locked both ways shows
    // the mode's dialog. Without an unlock manager the location dialog is used instead.
    if (difficulty == Difficulty::Hard && m_GameModesUnlockManager && m_GameModesUnlockManager->isHardModeLocked()) {
        // Set before the dialog is shown, so the request is in place by the time it opens.
        m_GameModesUnlockManager->requestedGameMode = GameModesUnlockManager::GameMode::HardMode;
        m_GameModesUnlockManager->overrideLocalizations = false;
        Show(guiModule, m_GameModeLockedDialog ? m_GameModeLockedDialog->Value() : nullptr);
        return true;
    }
    m_DialogCache->SetCampaign(mission, difficulty, true);
    Show(guiModule, m_LocationLockedDialog ? m_LocationLockedDialog->Value() : nullptr);
    // True means locked, even if no dialog could be shown, so the caller should not go on to Open.
    return true;
}

// Makes no lock check of its own; a caller has to ask ShowWhyLocked first. Difficulty and
// selection are both set before the dialog opens.
void CampaignShortcutOpener::Open(const Engine::Ref<CampaignMission>& mission, Difficulty difficulty,
                                  Tarnwick::Core::GUIModule& guiModule) {
    m_CampaignManager->SetDifficulty(difficulty);
    m_SelectCampaignManager->SelectOneCampaign(mission);
    Show(guiModule, m_CampaignDialog ? m_CampaignDialog->Value() : nullptr);
}

void CampaignShortcutOpener::Show(Tarnwick::Core::GUIModule& guiModule,
                                  const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    if (dialog) guiModule.ShowDialog(dialog);
}

}  // namespace Kelvo
