/*
 * Closes itself when its close button is tapped, with the listener added at first initialization
 * and removed again on destruction.
 */
#include "game/menu/shop/exchange/ExchangeInfoDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(ExchangeInfoDialog);

void ExchangeInfoDialog::Describe(Engine::Type<ExchangeInfoDialog>& type) {
    type.Name("Kelvo::ExchangeInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &ExchangeInfoDialog::m_CloseButton);
}

void ExchangeInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ExchangeInfoDialog::OnClose);
}

void ExchangeInfoDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

// Hiding goes through the GUI module, which takes the dialog as a ref to its base class.
void ExchangeInfoDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
