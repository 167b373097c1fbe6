/*
 * Asks a yes-or-no question about experience that would be lost and reports the reply through a
 * callback. ShowDialog writes the amount, stores the callback and opens the dialog; both buttons
 * end in Answer, which calls it and hides the dialog. The button group's interactable flag marks
 * whether a reply is still open: Answer clears it and Initialize sets it again for the next show.
 */
#include "game/menu/heroes/level/ConfirmLosingXPDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(ConfirmLosingXPDialog);

void ConfirmLosingXPDialog::Describe(Engine::Type<ConfirmLosingXPDialog>& type) {
    using D = ConfirmLosingXPDialog;
    type.Name("Kelvo::ConfirmLosingXPDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_DescriptionText", &D::m_DescriptionText)
        .Field("m_IconImage", &D::m_IconImage)
        .Field("m_UseAnywayButton", &D::m_UseAnywayButton)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ButtonsCanvasGroup", &D::m_ButtonsCanvasGroup);
}

void ConfirmLosingXPDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
}

void ConfirmLosingXPDialog::ShowDialog(int wastedExperience, std::function<void(bool)> confirmAction) {
    // Without a localization the text is just the number of points.
    if (m_DescriptionText)
        m_DescriptionText->SetText(
            localization ? localization->LocalizeFormat("ID_LosingXXpDescription", {std::to_string(wastedExperience)})
                         : std::to_string(wastedExperience));
    // Stored before the dialog opens; it replaces the callback of an earlier show.
    m_ConfirmAction = std::move(confirmAction);
    m_GuiModule->ShowDialog(Engine::Ref<ConfirmLosingXPDialog>(this));
}

void ConfirmLosingXPDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_UseAnywayButton) m_UseAnywayButton->onClick.Add(this, &ConfirmLosingXPDialog::OnUseAnyway);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ConfirmLosingXPDialog::OnClose);
}

void ConfirmLosingXPDialog::OnDestroy() {
    for (const auto& button : {m_UseAnywayButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void ConfirmLosingXPDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_ButtonsCanvasGroup) m_ButtonsCanvasGroup->SetInteractable(true);
    if (m_MenuTexturesLoader && m_IconImage)
        m_MenuTexturesLoader->SetTexture(kIconTexture, m_LoadedTexture, *m_IconImage);
}

void ConfirmLosingXPDialog::Answer(bool confirmed) {
    // One answer a show: a second press while the dialog fades out would feed the nanobots twice.
    if (m_ButtonsCanvasGroup) {
        if (!m_ButtonsCanvasGroup->interactable()) return;
        m_ButtonsCanvasGroup->SetInteractable(false);
    }
    // A local copy is called, so the function stays alive even if the action opens this dialog
    // again and replaces m_ConfirmAction. An empty callback is skipped and the dialog still hides.
    if (const auto action = m_ConfirmAction) action(confirmed);
    m_GuiModule->HideDialog(Engine::Ref<ConfirmLosingXPDialog>(this));
}

void ConfirmLosingXPDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Runs only if Initialize left a texture name behind; a dialog disabled before it was ever
    // filled has nothing to replace.
    if (m_MenuTexturesLoader && m_IconImage && !m_LoadedTexture.empty())
        m_MenuTexturesLoader->SetTexture({}, m_LoadedTexture, *m_IconImage);
}

}  // namespace Kelvo
