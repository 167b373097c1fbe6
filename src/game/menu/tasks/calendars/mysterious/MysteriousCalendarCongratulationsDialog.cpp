/*
 * Runs a dialog with a sunburst, a large picture and a close button. The click listener lives from
 * FirstInitialize to OnDestroy, while the picture is set in Initialize and given up in OnDisable.
 * Both picture calls share m_LoadedTexture, so they work on the same record of what the image
 * holds.
 */
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarCongratulationsDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/widgets/Sunburst.h"

namespace Kelvo {

KELVO_REGISTER(MysteriousCalendarCongratulationsDialog);

void MysteriousCalendarCongratulationsDialog::Describe(Engine::Type<MysteriousCalendarCongratulationsDialog>& type) {
    using D = MysteriousCalendarCongratulationsDialog;
    type.Name("Kelvo::MysteriousCalendarCongratulationsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Sunburst", &D::m_Sunburst)
        .Field("m_MiddleTexture", &D::m_MiddleTexture)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void MysteriousCalendarCongratulationsDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
}

void MysteriousCalendarCongratulationsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Added here and not in Initialize, so that showing the dialog again doesn't add a second
    // listener.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &MysteriousCalendarCongratulationsDialog::OnCloseClicked);
}

void MysteriousCalendarCongratulationsDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_Sunburst) m_Sunburst->SetColor(Engine::Color{1, 1, 1, 1});
    // Both are needed: the loader is optional at construction, and the image is dereferenced for
    // the call.
    if (m_MenuTexturesLoader && m_MiddleTexture)
        m_MenuTexturesLoader->SetTexture(kTexture, m_LoadedTexture, *m_MiddleTexture);
}

void MysteriousCalendarCongratulationsDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void MysteriousCalendarCongratulationsDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Uses the same pair of checks as Initialize, so a picture that was never requested is not
    // released either.
    if (m_MenuTexturesLoader && m_MiddleTexture)
        m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_MiddleTexture);
}

void MysteriousCalendarCongratulationsDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
