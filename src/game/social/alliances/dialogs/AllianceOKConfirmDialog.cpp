/*
 * Asks for a typed word before it lets an act through, and reports the answer to the caller once.
 * ShowDialog stores the texts and the callback, Initialize puts them on screen and fetches the
 * word, and each edit of the field switches the confirm button on or off. Confirming, closing and
 * going back all end in Answer.
 */
#include "game/social/alliances/dialogs/AllianceOKConfirmDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(AllianceOKConfirmDialog);

void AllianceOKConfirmDialog::Describe(Engine::Type<AllianceOKConfirmDialog>& type) {
    type.Name("Kelvo::AllianceOKConfirmDialog")
        .Base<RequirementDialog>()
        .Field("m_Title", &AllianceOKConfirmDialog::m_Title)
        .Field("m_Description", &AllianceOKConfirmDialog::m_Description)
        .Field("m_DissolveField", &AllianceOKConfirmDialog::m_DissolveField)
        .Field("m_DissolveButton", &AllianceOKConfirmDialog::m_DissolveButton);
}

void AllianceOKConfirmDialog::ShowDialog(std::string textureName, std::string titleText, std::string descriptionText,
                                         std::function<void(bool)> confirmAction) {
    m_TextureName = std::move(textureName);
    m_TitleText = std::move(titleText);
    m_DescriptionText = std::move(descriptionText);
    m_ConfirmAction = std::move(confirmAction);
    // Clears what was typed at an earlier show, so the word has to be entered anew for each
    // question.
    if (m_DissolveField) m_DissolveField->SetText("", false);
    Open();
}

void AllianceOKConfirmDialog::FirstInitialize() {
    RequirementDialog::FirstInitialize();
    // The close button answers no; the base's close would only hide.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &AllianceOKConfirmDialog::OnClosed);
    m_DissolveButton->onClick.Add(this, &AllianceOKConfirmDialog::OnConfirmed);
    m_DissolveField->onValueChanged.Add(this, &AllianceOKConfirmDialog::OnTextChanged);
    // The end of an edit runs the same check as each change, so the button follows the final text
    // too.
    m_DissolveField->onEndEdit.Add(this, &AllianceOKConfirmDialog::OnTextChanged);
}

void AllianceOKConfirmDialog::Initialize() {
    RequirementDialog::Initialize();
    ShowIcon(m_TextureName);
    m_Title->SetText(m_TitleText);
    m_Description->SetText(m_DescriptionText);
    // Fetched at every show, so a language change in between is picked up. Without localization
    // the word is empty and the button stays off.
    m_ConfirmWord = localization ? localization->Localize("ID_DissolveConfirmationWord") : std::string();
    // Sets the button's first state; it must come after the word is set, since the check compares
    // against it.
    OnTextChanged(m_DissolveField->text());
}

void AllianceOKConfirmDialog::OnTextChanged(const std::string& text) {
    // The empty test is needed because an untouched field would equal an empty word. With the word
    // "Yes", typing "yes" or "Yes " leaves the button off.
    m_DissolveButton->SetInteractable(!m_ConfirmWord.empty() && Matches(text, m_ConfirmWord));
}

void AllianceOKConfirmDialog::OnConfirmed() {
    if (Matches(m_DissolveField->text(), m_ConfirmWord)) Answer(true);
}

void AllianceOKConfirmDialog::OnClosed() { Answer(false); }

void AllianceOKConfirmDialog::Answer(bool confirmed) {
    // The answer is given once; a second tap during the hide finds no callback.
    auto action = std::exchange(m_ConfirmAction, nullptr);
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    // Runs after the hide is requested, so whatever the caller opens in response comes after this
    // dialog's close.
    if (action) action(confirmed);
}

void AllianceOKConfirmDialog::OnDestroy() {
    if (m_DissolveButton) m_DissolveButton->onClick.RemoveAll(this);
    if (m_DissolveField) {
        m_DissolveField->onValueChanged.RemoveAll(this);
        m_DissolveField->onEndEdit.RemoveAll(this);
    }
    RequirementDialog::OnDestroy();
}

}  // namespace Kelvo
