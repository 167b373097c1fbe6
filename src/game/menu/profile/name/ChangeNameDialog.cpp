/*
 * Lets the player type a new name, judges it on each edit and sends it through
 * PlayerDetailManager. Edits, the end of a request and a name-taken error all pass through Judge,
 * which turns the requested name and the m_NameTaken and m_Success flags into a verdict, and then
 * through RefreshLook, which sets the widgets from that verdict and m_Waiting. m_RequestedNickname
 * holds the trimmed name that is judged and sent, while the field may still show it with the end
 * as typed.
 */
#include "game/menu/profile/name/ChangeNameDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerRequest.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(ChangeNameDialog);

void ChangeNameDialog::Describe(Engine::Type<ChangeNameDialog>& type) {
    using T = ChangeNameDialog;
    type.Name("Kelvo::ChangeNameDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Loading", &T::m_Loading)
        .Field("m_HintText", &T::m_HintText)
        .Field("m_InputField", &T::m_InputField)
        .Field("m_PlaceholderText", &T::m_PlaceholderText)
        .Field("m_NewNameInfoText", &T::m_NewNameInfoText)
        .Field("m_CharCountInfoText", &T::m_CharCountInfoText)
        .Field("m_ChangeButton", &T::m_ChangeButton)
        .Field("m_PriceSection", &T::m_PriceSection)
        .Field("m_HardCurrencyValue", &T::m_HardCurrencyValue)
        .Field("m_CloseButton", &T::m_CloseButton);
}

// Opens the dialog by itself for a player who has never changed the name, that is, while the
// change count is 0. Does nothing when the dialog, its services or the player's details are not
// there yet.
void ChangeNameDialog::AskForFirstName(const Engine::Ref<Tarnwick::Core::GUIReference<ChangeNameDialog>>& reference) {
    const auto dialog = reference ? reference->Value() : nullptr;
    if (!dialog || !dialog->m_DialogCache || !dialog->m_GuiModule) return;
    const auto& details = dialog->m_PlayerDetailManager ? dialog->m_PlayerDetailManager->data() : nullptr;
    if (!details || details->changeNameCount() != 0) return;
    // Set before the dialog is shown, because Initialize reads this flag to decide whether the
    // hint is visible.
    dialog->m_DialogCache->SetShowHintInChangeName(true);
    dialog->m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void ChangeNameDialog::Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                                 Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Ref<DialogCache> dialogCache,
                                 Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_PlayerDetailManager = std::move(playerDetailManager);
    // The wallet is optional. Without it OnChangeClicked skips its check of the price.
    m_Wallet = std::move(wallet.value);
    m_DialogCache = std::move(dialogCache);
    m_ConfirmDialog = std::move(confirmDialog.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

// Starts each opening from the current name and clears the flags that an earlier request may have
// left. Needs the player's details to be loaded, as the data is dereferenced without a test.
void ChangeNameDialog::Show() {
    const auto& profile = *m_PlayerDetailManager->data();
    m_RequestedNickname = profile.playerRawName();
    if (m_InputField) {
        m_InputField->SetCharacterLimit(profile.maximumCharacters());
        // Filled in quietly, so OnValueChanged does not run and the unchanged name is not judged
        // as if it had been typed.
        m_InputField->SetText(m_RequestedNickname, false);
    }
    m_Success = false;
    m_Waiting = false;
    m_NameTaken = false;
    GUIDialog::Show();
}

void ChangeNameDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ChangeNameDialog::OnClose);
    if (m_ChangeButton) m_ChangeButton->onClick.Add(this, &ChangeNameDialog::OnChangeClicked);
    if (m_InputField) {
        m_InputField->onValueChanged.Add(this, &ChangeNameDialog::OnValueChanged);
        m_InputField->onSelect.Add(this, &ChangeNameDialog::OnSelect);
        m_InputField->onDeselect.Add(this, &ChangeNameDialog::OnDeselect);
    }
}

void ChangeNameDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_HintText) m_HintText->SetActive(m_DialogCache->showHintInChangeName());
    ShowPlaceholder();
    ShowCounter();
    if (m_NewNameInfoText) m_NewNameInfoText->SetText("");
    // Drops the verdict of an earlier opening. Judge is not called here, so no remark on the name
    // appears until the player edits it.
    m_Verdict = {};
    RefreshLook();
    ShowPrice();
}

void ChangeNameDialog::ConnectEvents() {
    // A finished name change can alter the price of the next one, so the price is drawn again.
    m_PlayerDetailManager->data()->NameChanged.Add(this, &ChangeNameDialog::ShowPrice);
    disposables().Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::ServerError>(this, &ChangeNameDialog::OnServerError));
}

void ChangeNameDialog::DisconnectEvents() { m_PlayerDetailManager->data()->NameChanged.RemoveAll(this); }

void ChangeNameDialog::ShowPrice() {
    const int price = m_PlayerDetailManager->data()->nameChangePrice();
    // A price of 0 hides the section, and so does a running request. A price of 1 or more shows
    // it.
    if (m_PriceSection) m_PriceSection->SetActive(price >= 1 && !m_Waiting);
    if (m_HardCurrencyValue) m_HardCurrencyValue->SetText(Tarnwick::Core::NumberFormatting::Format(price));
}

void ChangeNameDialog::ShowCounter() {
    if (!m_CharCountInfoText) return;
    // Falls back to the field's text when the requested name is empty, so the counter follows what
    // is still visible there.
    const std::string& counted =
        m_RequestedNickname.empty() && m_InputField ? m_InputField->text() : m_RequestedNickname;
    // Counts code points and not bytes: a three-letter name with one accented letter stored as a
    // single code point is 4 bytes in UTF-8 but counts as 3, shown as "3/16" when the maximum is
    // 16.
    m_CharCountInfoText->SetText(std::to_string(Engine::Unicode::Decode(counted).size()) + "/" +
                                 std::to_string(m_PlayerDetailManager->data()->maximumCharacters()));
}

void ChangeNameDialog::OnValueChanged(const std::string& text) {
    if (localization) localization->RequestSystemText(text);
    const std::string kept = TrimNameStart(text);
    // Written back quietly, so the change does not come round again.
    if (kept != text && m_InputField) m_InputField->SetText(kept, false);
    // The end is trimmed in the requested name but not in the field. Trimming it there at each
    // keystroke would make it impossible to type a space between two words; OnDeselect tidies the
    // field later.
    m_RequestedNickname = TrimNameEnd(kept);
    // Both flags belong to the name sent before. Left set, they would colour the verdict on the
    // new text.
    m_Success = false;
    m_NameTaken = false;
    ShowCounter();
    Judge();
}

void ChangeNameDialog::ShowPlaceholder() {
    if (!m_PlaceholderText) return;
    const bool empty = !m_InputField || m_InputField->text().empty();
    m_PlaceholderText->SetText(empty && !m_Focused ? localization->Localize("ID_InputPlayerNameHint") : std::string());
}

void ChangeNameDialog::OnSelect() {
    m_Focused = true;
    ShowCounter();
    ShowPlaceholder();
}

void ChangeNameDialog::OnDeselect() {
    if (m_InputField) {
        const std::string& text = m_InputField->text();
        const std::string trimmed = TrimNameEnd(TrimNameStart(text));
        // m_RequestedNickname needs no update here, since OnValueChanged has already trimmed it at
        // both ends.
        if (trimmed != text) m_InputField->SetText(trimmed, false);
    }
    m_Focused = false;
    ShowCounter();
    ShowPlaceholder();
}

// Must run after the flags and the requested name are set, as it reads all of them. It ends in
// RefreshLook, so callers need not refresh the buttons themselves.
void ChangeNameDialog::Judge() {
    m_Verdict = NameVerdict::Judge(*m_PlayerDetailManager->data(), m_RequestedNickname, m_NameTaken, m_Success);
    if (m_NewNameInfoText) {
        const Engine::Color colour = m_Verdict.look == NameVerdict::Look::Good   ? KelvoColors::green()
                                     : m_Verdict.look == NameVerdict::Look::Same ? KelvoColors::grayBlue()
                                                                                 : KelvoColors::red();
        m_NewNameInfoText->SetColor(colour);
        m_NewNameInfoText->SetText(VerdictText());
    }
    RefreshLook();
}

// Some messages carry a value to be put into the text; an empty issueValue marks those that do
// not. The info line and the confirm dialog share this text.
std::string ChangeNameDialog::VerdictText() const {
    return m_Verdict.issueValue.empty() ? localization->Localize(m_Verdict.issueId)
                                        : localization->LocalizeFormat(m_Verdict.issueId, {m_Verdict.issueValue});
}

void ChangeNameDialog::RefreshLook() {
    if (m_Loading) m_Loading->SetActive(m_Waiting);
    // The field is locked during a request, so the name on display stays the one that was sent.
    if (m_InputField) m_InputField->SetInteractable(!m_Waiting);
    if (m_CloseButton) m_CloseButton->SetInteractable(!m_Waiting);
    if (m_ChangeButton) m_ChangeButton->SetInteractable(!m_Waiting && m_Verdict.valid);
    ShowPrice();
}

void ChangeNameDialog::OnChangeClicked() {
    const int price = m_PlayerDetailManager->data()->nameChangePrice();
    // The price is checked before the name, so a player who cannot pay is stopped here and nothing
    // is sent.
    if (m_Wallet && !FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr,
                                                         m_Wallet->data(), CurrencyType::Hard, price))
        return;
    if (m_InputField) m_InputField->SetText(TrimNameEnd(TrimNameStart(m_InputField->text())), false);
    if (m_Verdict.valid) {
        Send(m_RequestedNickname).Forget();
        return;
    }
    // Reached when the click arrives with a verdict that is not valid. The reason is then shown in
    // a dialog with a single button.
    if (m_ConfirmDialog)
        m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
            localization->Localize("ID_InvalidName"), VerdictText(), [](bool) {}, localization->Localize("ID_Ok"),
            true));
}

// Takes the name by value, because the coroutine goes on after the caller's string may have
// changed.
Engine::Task<> ChangeNameDialog::Send(std::string name) {
    m_Success = false;
    m_NameTaken = false;
    m_Waiting = true;
    // Called after m_Waiting is set and before the request, so the field and both buttons are
    // locked while the answer is awaited.
    RefreshLook();
    // The manager charges an accepted name itself; the window only tells what became of it.
    const auto request = co_await m_PlayerDetailManager->TryChangeName(std::move(name));
    // Cleared before Judge, whose RefreshLook would otherwise keep the window locked. m_NameTaken
    // is left alone, because OnServerError may have set it during the wait and the verdict must
    // still show it.
    m_Waiting = false;
    // A null request counts as a failure.
    m_Success = request && request->isSuccess();
    Judge();
}

void ChangeNameDialog::OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error) {
    // Other server errors are left to the end of Send, which unlocks the window when the request
    // completes.
    if (!error.Is<Tarnwick::Core::NameAlreadyTakenServerError>()) return;
    // The refusal ends the wait, whether or not the request's task completes after it.
    m_NameTaken = true;
    m_Success = false;
    m_Waiting = false;
    Judge();
}

void ChangeNameDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Takes back the handlers added in FirstInitialize, with the same null tests, before the base
// class finishes the teardown.
void ChangeNameDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_ChangeButton) m_ChangeButton->onClick.RemoveAll(this);
    if (m_InputField) {
        m_InputField->onValueChanged.RemoveAll(this);
        m_InputField->onSelect.RemoveAll(this);
        m_InputField->onDeselect.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
