#include "game/menu/tasks/operations/OperationsInfoDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(OperationsInfoDialog);

void OperationsInfoDialog::Describe(Engine::Type<OperationsInfoDialog>& type) {
    type.Name("Kelvo::OperationsInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &OperationsInfoDialog::m_CloseButton);
}

void OperationsInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OperationsInfoDialog::OnCloseClicked);
}

void OperationsInfoDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OperationsInfoDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
