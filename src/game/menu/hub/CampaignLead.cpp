/*
 * Takes the player to a given campaign mission by selecting it, clearing the way and opening the
 * campaign screen.
 */
#include "game/menu/hub/CampaignLead.h"

#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace Kelvo {

void CampaignLead::GoTo(const Engine::Ref<CampaignMission>& mission, Tarnwick::Core::GUIModule& guiModule) const {
    if (!mission) return;
    // The mission is selected and the dialogs hidden before the screen opens; each helper may be
    // empty and its step is then skipped.
    if (selection) selection->SelectCampaign(mission, false);
    if (shortcuts) shortcuts->SetSearchingForNothing();
    if (dialogCache)
        dialogCache->HideAllUnImportantDialogues();
    else
        guiModule.HideAllDialogs();
    if (menu) menu->ShowScreenNamed("Kelvo::CampaignScreen");
}

}  // namespace Kelvo
