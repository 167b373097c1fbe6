/*
 * Runs a dialog whose one action is to hide itself through the GUI module.
 */
#include "game/modes/versus/gui/MultiplayerInfoDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerInfoDialog);

void MultiplayerInfoDialog::Describe(Engine::Type<MultiplayerInfoDialog>& type) {
    type.Name("Kelvo::MultiplayerInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &MultiplayerInfoDialog::m_CloseButton);
}

void MultiplayerInfoDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_GuiModule = std::move(guiModule.value);
}

void MultiplayerInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The flag is set only once the handler is added, so a repeated call adds no second one, and a
    // dialog without a button stays unconnected and has nothing to remove in OnDestroy.
    if (m_Connected || !m_CloseButton) return;
    m_CloseButton->onClick.Add(this, &MultiplayerInfoDialog::OnCloseClicked);
    m_Connected = true;
}

void MultiplayerInfoDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<MultiplayerInfoDialog>(this));
}

void MultiplayerInfoDialog::OnDestroy() {
    if (m_Connected && m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
