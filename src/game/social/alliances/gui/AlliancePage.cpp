/*
 * Sends a tap on an alliance either to the alliance screen or to the alliance's dialog. In both
 * branches the target is looked up first and dialogs are hidden after that, so a missing target
 * leaves what is on view as it was.
 */
#include "game/social/alliances/gui/AlliancePage.h"

#include <utility>

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/social/alliances/dialogs/AllianceDialog.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo::AlliancePage {

void Open(Tarnwick::Core::GUIModule& gui, Tarnwick::Core::GUIMenu& menu,
          const Engine::Ref<Alliances::AllianceManager>& alliances, Engine::Ref<Alliances::Alliance> alliance, bool own,
          Tarnwick::Core::GUIDialog* below) {
    if (own) {
        const auto screen = menu.Reference<AllianceScreen>()->Value();
        if (!screen) return;
        gui.HideAllDialogs();
        gui.ShowScreen(screen);
        return;
    }
    // The dialog is looked up only with both an alliance and a manager, as the join callback below
    // calls the manager unchecked.
    const auto dialog = alliance && alliances ? menu.Reference<AllianceDialog>()->Value() : nullptr;
    if (!dialog) return;
    if (below) gui.HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(below));
    // The callback captures its own copy of the manager's reference, because it can run after Open
    // has returned.
    dialog->ShowAlliance(std::move(alliance), [alliances](Engine::Ref<Alliances::Alliance> chosen) {
        return alliances->JoinAlliance(std::move(chosen));
    });
}

}  // namespace Kelvo::AlliancePage
