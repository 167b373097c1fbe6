/*
 * Closes the info dialog through OnClose, which the button and the back action share.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTasksInfoDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksInfoDialog);

void AllianceTasksInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_CloseButton->onClick.Add(this, &AllianceTasksInfoDialog::OnClose);
}

void AllianceTasksInfoDialog::OnClose() {
    // Without a GUI module the request does nothing and the dialog stays open.
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceTasksInfoDialog::OnDestroy() {
    // Removed before the base class tears down.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
