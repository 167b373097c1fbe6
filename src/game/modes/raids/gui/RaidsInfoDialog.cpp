/*
 * Shows a dialog whose one action is to close itself: the button is joined at the first
 * initialization and let go on destruction.
 */
#include "game/modes/raids/gui/RaidsInfoDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(RaidsInfoDialog);

void RaidsInfoDialog::Describe(Engine::Type<RaidsInfoDialog>& type) {
    type.Name("Kelvo::RaidsInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &RaidsInfoDialog::m_CloseButton);
}

void RaidsInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The button is tested before the exchange, so the flag turns true only when a handler was
    // really added.
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &RaidsInfoDialog::OnCloseClicked);
}

void RaidsInfoDialog::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void RaidsInfoDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
