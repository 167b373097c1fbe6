/*
 * Gives a dialog with one picture and a few buttons its common behaviour. Open and OnCloseClicked
 * hand the dialog to the GUI module, buttons linked through Connect are remembered until OnDestroy
 * lets them go, and OnDisable gives the picture back. A dialog that overrides these steps has to
 * call the base versions, or its links and picture stay held.
 */
#include "game/menu/dialogs/RequirementDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/NotAvailableNotice.h"

namespace Kelvo {

KELVO_REGISTER(RequirementDialog);

void RequirementDialog::Describe(Engine::Type<RequirementDialog>& type) {
    type.Name("Kelvo::RequirementDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_IconImage", &RequirementDialog::m_IconImage)
        .Field("m_CloseButton", &RequirementDialog::m_CloseButton);
}

void RequirementDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                  Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_MenuTexturesLoader = std::move(texturesLoader.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

void RequirementDialog::TellNotAvailableYet(const char* place) {
    Engine::Log::Info("{} is not available yet", place);
    ShowNotAvailableYet(m_ConfirmDialog.get(), localization.get());
}

void RequirementDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    Connect(m_CloseButton, &RequirementDialog::OnCloseClicked);
}

void RequirementDialog::Open() {
    if (m_GuiModule) m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void RequirementDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void RequirementDialog::ShowMenuTexture(const std::string& name, std::string& loaded,
                                        const Engine::Ref<Engine::RawImage>& image) {
    // With both names empty there is no picture to show and none to give back, so the loader is
    // left alone.
    if (!m_MenuTexturesLoader || !image || (name.empty() && loaded.empty())) return;
    m_MenuTexturesLoader->SetTexture(name, loaded, *image);
}

void RequirementDialog::OnDisable() {
    GUIDialog::OnDisable();
    // The empty name asks for the shown picture back; if none was loaded, ShowMenuTexture returns
    // early.
    ShowIcon({});
}

void RequirementDialog::OnDestroy() {
    // The list is emptied as it is taken, so a second call finds no buttons left to unlink.
    for (const auto& button : std::exchange(m_Connected, {}))
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
