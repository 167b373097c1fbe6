/*
 * Connects the gift-code window's widgets to GiftCodeGuiManager, which judges and submits the
 * code. Typing, submitting and the manager's UpdateLook event all end in Refresh, which derives
 * the whole look from the field's text and the claiming state. Focus affects just the placeholder,
 * so selecting and deselecting take the shorter path through UpdatePlaceholder.
 */
#include "game/menu/profile/giftcodes/GiftCodeDialog.h"

#include "framework/gui/module/GUIModule.h"
#include "game/menu/profile/giftcodes/GiftCodeGuiManager.h"

namespace Kelvo {

KELVO_REGISTER(GiftCodeDialog);

namespace {

// Cuts whitespace from both ends and leaves inner whitespace alone. For two spaces followed by
// "ABC-123" and a newline, first is 2 and the last kept position is 8, so 7 characters are
// returned. Text of nothing but whitespace gives an empty string.
std::string Trimmed(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void GiftCodeDialog::Describe(Engine::Type<GiftCodeDialog>& type) {
    using T = GiftCodeDialog;
    type.Name("Kelvo::GiftCodeDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_InputField", &T::m_InputField)
        .Field("m_PlaceholderText", &T::m_PlaceholderText)
        .Field("m_SubmitButton", &T::m_SubmitButton)
        .Field("m_StatusText", &T::m_StatusText)
        .Field("m_Loading", &T::m_Loading)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void GiftCodeDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The limit comes from the configuration through the manager, which has a default when the
    // table gives none.
    m_InputField->SetCharacterLimit(m_GuiManager->maxCodeLenght());
    m_InputField->SetText("", false);
    m_InputField->onValueChanged.Add(this, &GiftCodeDialog::OnValueChanged);
    m_InputField->onSelect.Add(this, &GiftCodeDialog::OnSelect);
    m_InputField->onDeselect.Add(this, &GiftCodeDialog::OnDeselect);
    m_SubmitButton->onClick.Add(this, &GiftCodeDialog::OnSubmit);
    m_CloseButton->onClick.Add(this, &GiftCodeDialog::OnClose);
}

void GiftCodeDialog::Initialize() {
    GUIDialog::Initialize();
    Refresh();
}

void GiftCodeDialog::ConnectEvents() { m_GuiManager->UpdateLook.Add(this, &GiftCodeDialog::Refresh); }

void GiftCodeDialog::DisconnectEvents() { m_GuiManager->UpdateLook.Remove(this, &GiftCodeDialog::Refresh); }

void GiftCodeDialog::Refresh() {
    const bool claiming = m_GuiManager->isClaiming();
    m_InputField->SetInteractable(!claiming);
    UpdatePlaceholder();
    if (m_Loading) m_Loading->SetActive(claiming);
    // During a claim the status stays blank, so a verdict on the code being sent does not show
    // beside the loading sign.
    const std::string status = claiming ? std::string() : m_GuiManager->IsCodeOk(m_InputField->text());
    m_StatusText->SetText(status);
    // An empty status is not enough to allow sending, because IsCodeOk also returns an empty
    // string for an empty field.
    m_SubmitButton->SetInteractable(!claiming && status.empty() && !m_InputField->text().empty());
}

void GiftCodeDialog::UpdatePlaceholder() {
    // The hint gives way to the caret as well as to the code.
    const bool hidden = m_IsFocused || !m_InputField->text().empty();
    if (m_PlaceholderText) m_PlaceholderText->SetText(hidden ? std::string() : localization->Localize("ID_YourCode"));
}

void GiftCodeDialog::OnSelect() {
    m_IsFocused = true;
    UpdatePlaceholder();
}

void GiftCodeDialog::OnDeselect() {
    m_IsFocused = false;
    UpdatePlaceholder();
}

void GiftCodeDialog::OnValueChanged(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    // Written back quietly, so the change does not come round again.
    if (trimmed != text) m_InputField->SetText(trimmed, false);
    // Runs after the trimmed text is written back, so the verdict and the button match what the
    // field now holds.
    Refresh();
}

void GiftCodeDialog::OnSubmit() {
    m_GuiManager->TrySubmitCode(m_InputField->text());
    Refresh();
}

void GiftCodeDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Clears the code quietly, so no change handler runs while the window is being disabled. A claim
// under way is not affected, as it holds its own copy of the code.
void GiftCodeDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_InputField) m_InputField->SetText("", false);
}

void GiftCodeDialog::OnDestroy() {
    // The widgets are tested because the object may be destroyed without all of them set.
    if (m_InputField) {
        m_InputField->onValueChanged.RemoveAll(this);
        m_InputField->onSelect.RemoveAll(this);
        m_InputField->onDeselect.RemoveAll(this);
    }
    if (m_SubmitButton) m_SubmitButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
