/*
 * Closes the arena's rules dialog through the GUI module when its close button is tapped.
 */
#include "game/modes/arena/gui/ArenaInfoDialog.h"

#include <utility>

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(ArenaInfoDialog);

void ArenaInfoDialog::Describe(Engine::Type<ArenaInfoDialog>& type) {
    type.Name("Kelvo::ArenaInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &ArenaInfoDialog::m_CloseButton);
}

// The exchange sets the flag as it tests it, so repeated initialization adds one handler only.
// Without a button the flag stays false, and OnDestroy then has nothing to remove.
void ArenaInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &ArenaInfoDialog::OnCloseClicked);
}

void ArenaInfoDialog::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void ArenaInfoDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
