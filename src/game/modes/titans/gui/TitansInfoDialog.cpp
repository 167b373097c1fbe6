/*
 * Wires the close button to hide this dialog, and unhooks it on destruction.
 */
#include "game/modes/titans/gui/TitansInfoDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(TitansInfoDialog);

void TitansInfoDialog::Describe(Engine::Type<TitansInfoDialog>& type) {
    type.Name("Kelvo::TitansInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &TitansInfoDialog::m_CloseButton);
}

void TitansInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The button is tested first, so m_Connected turns true only when a handler is really added;
    // later calls then cannot add a second one.
    if (!m_CloseButton || std::exchange(m_Connected, true)) return;
    m_CloseButton->onClick.Add(this, [this] { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); });
}

void TitansInfoDialog::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
