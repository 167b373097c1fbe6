/*
 * Leads the player through three stacked screens to a request for account deletion. Show resets
 * the window to the first screen, Continue fades to the second, and Delete fades to the third and
 * files the request with HelpShiftManager. The delete button is usable only while the typed text
 * equals the localized confirmation word. m_IsAnimating is shared by the button handlers and the
 * fades: while it is set, Continue, Delete and Close ignore clicks.
 */
#include "game/menu/profile/accounts/DeleteAccountDialog.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/support/HelpShiftManager.h"

namespace Kelvo {

KELVO_REGISTER(DeleteAccountDialog);

void DeleteAccountDialog::Describe(Engine::Type<DeleteAccountDialog>& type) {
    using T = DeleteAccountDialog;
    type.Name("Kelvo::DeleteAccountDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_FirstCanvasGroup", &T::m_FirstCanvasGroup)
        .Field("m_SubscriptionText", &T::m_SubscriptionText)
        .Field("m_MailField", &T::m_MailField)
        .Field("m_MailInfoText", &T::m_MailInfoText)
        .Field("m_ContinueButton", &T::m_ContinueButton)
        .Field("m_SecondCanvasGroup", &T::m_SecondCanvasGroup)
        .Field("m_DeleteText", &T::m_DeleteText)
        .Field("m_DeleteField", &T::m_DeleteField)
        .Field("m_DeleteButton", &T::m_DeleteButton)
        .Field("m_ThirdCanvasGroup", &T::m_ThirdCanvasGroup)
        .Field("m_FinalText", &T::m_FinalText)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void DeleteAccountDialog::Construct(Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager) {
    m_HelpShiftManager = std::move(helpShiftManager);
}

void DeleteAccountDialog::ShowDialog() { m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Searches rather than matches the whole text, so "reach me: a@b" passes: "a@b" is found within
// it, and the dotted part of the pattern may occur zero times. The regex is built anew on each
// call.
bool DeleteAccountDialog::IsMail(const std::string& text) {
    return std::regex_search(text, std::regex(MAIL_REGEX_STRING));
}

// Alpha alone would leave an invisible screen catching clicks. The three screens share one window,
// so interaction and raycasts have to be switched along with it.
void DeleteAccountDialog::SetScreen(Engine::CanvasGroup& screen, bool shown) {
    screen.SetAlpha(shown ? 1.f : 0.f);
    screen.SetInteractable(shown);
    screen.SetBlocksRaycasts(shown);
}

// Puts back the first screen and empties both fields before the base class shows the window, so a
// second opening doesn't start on the closing notice or with the confirmation word still typed.
void DeleteAccountDialog::Show() {
    if (m_FirstCanvasGroup) SetScreen(*m_FirstCanvasGroup, true);
    if (m_SecondCanvasGroup) SetScreen(*m_SecondCanvasGroup, false);
    if (m_ThirdCanvasGroup) SetScreen(*m_ThirdCanvasGroup, false);
    if (m_MailInfoText) m_MailInfoText->SetText("");
    if (m_MailField) m_MailField->SetText("", false);
    if (m_DeleteField) m_DeleteField->SetText("", false);
    m_IsAnimating = false;
    GUIDialog::Show();
}

void DeleteAccountDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Both events of a field lead to the same handler, so the verdict is renewed while typing and
    // once more when editing ends.
    if (m_MailField) {
        m_MailField->onValueChanged.Add(this, &DeleteAccountDialog::OnMailInputUpdated);
        m_MailField->onEndEdit.Add(this, &DeleteAccountDialog::OnMailInputUpdated);
    }
    if (m_DeleteField) {
        m_DeleteField->onValueChanged.Add(this, &DeleteAccountDialog::OnDeleteInputUpdated);
        m_DeleteField->onEndEdit.Add(this, &DeleteAccountDialog::OnDeleteInputUpdated);
    }
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &DeleteAccountDialog::OnContinueClicked);
    if (m_DeleteButton) m_DeleteButton->onClick.Add(this, &DeleteAccountDialog::OnDeleteClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &DeleteAccountDialog::OnCloseClicked);
}

void DeleteAccountDialog::Initialize() {
    GUIDialog::Initialize();
    const std::string days = Tarnwick::Core::NumberFormatting::Format(DAYS);
    // Stored because it is used twice: quoted in the instruction below and compared with the typed
    // text. Both therefore follow the current language.
    m_ConfirmWord = localization->Localize("ID_DissolveConfirmationWord");
    if (m_SubscriptionText)
        m_SubscriptionText->SetText(localization->LocalizeFormat("ID_FirstLongTextForAccountDeletion", {days}));
    if (m_DeleteText)
        m_DeleteText->SetText(localization->LocalizeFormat("ID_PleaseTypeDeleteAndTapClose", {m_ConfirmWord}));
    if (m_FinalText) m_FinalText->SetText(localization->LocalizeFormat("ID_FinalLongTextForAccountDeletion", {days}));
    // Judged only after m_ConfirmWord is set; the comparison would otherwise use an old or empty
    // word.
    if (m_DeleteField) JudgeDeleteButton(m_DeleteField->text());
}

// Gives feedback only: it sets the hint's wording and colour and leaves the buttons alone.
void DeleteAccountDialog::OnMailInputUpdated(const std::string& text) {
    if (!m_MailInfoText) return;
    const bool valid = IsMail(text);
    m_MailInfoText->SetText(localization->Localize(valid ? "ID_ThisIsValidMail" : "ID_ThisIsNotValidMail"));
    m_MailInfoText->SetColor(valid ? KelvoColors::green() : KelvoColors::red());
}

void DeleteAccountDialog::OnDeleteInputUpdated(const std::string& text) { JudgeDeleteButton(text); }

// The comparison is exact. If the word were "DELETE", then "delete" or "DELETE " with a trailing
// space would keep the button disabled. Deleting a letter after a match disables it again.
void DeleteAccountDialog::JudgeDeleteButton(const std::string& typed) {
    if (m_DeleteButton) m_DeleteButton->SetInteractable(typed == m_ConfirmWord);
}

void DeleteAccountDialog::OnContinueClicked() {
    if (m_IsAnimating) return;
    AnimateScreens(m_FirstCanvasGroup, m_SecondCanvasGroup);
    // Brings the delete button in line with the field as the second screen comes in, without
    // waiting for an input event.
    if (m_DeleteField) JudgeDeleteButton(m_DeleteField->text());
}

// The guard also stops a double click from filing two requests while the fade runs. The request
// goes out as the fade starts, not when it ends.
void DeleteAccountDialog::OnDeleteClicked() {
    if (m_IsAnimating) return;
    AnimateScreens(m_SecondCanvasGroup, m_ThirdCanvasGroup);
    Engine::Log::Info("DeleteAccountDialog requesting the account's deletion");
    // Sends the address as typed on the first screen, or an empty string if there is no mail
    // field.
    m_HelpShiftManager->RequestAccountDeletion(m_MailField ? m_MailField->text() : std::string());
}

// OnBack comes through here too, so the back action is also ignored during a fade.
void DeleteAccountDialog::OnCloseClicked() {
    if (m_IsAnimating) return;
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Cross-fades two screens over kScreenChangeSeconds, 0.3 s. With either screen missing it does
// nothing, and the flag stays clear.
void DeleteAccountDialog::AnimateScreens(const Engine::Ref<Engine::CanvasGroup>& from,
                                         const Engine::Ref<Engine::CanvasGroup>& to) {
    if (!from || !to) return;
    // Must come before the flag is set below, since StopAnimation clears it.
    StopAnimation();
    // The old screen stops taking input at once and the new one takes it only when fully shown, so
    // neither can be used halfway through the fade.
    from->SetInteractable(false);
    from->SetBlocksRaycasts(false);
    to->SetInteractable(false);
    m_IsAnimating = true;
    m_TweenList.push_back(Engine::UiTweens::Fade(*from, 0, kScreenChangeSeconds).SetUpdate(true));
    // A copy of the reference for the lambda: the parameter itself is gone by the time the fade
    // completes.
    auto shown = to;
    // The callback uses this directly, so the tween must not outlive the dialog. OnDisable and
    // OnDestroy both call StopAnimation for that reason.
    m_TweenList.push_back(
        Engine::UiTweens::Fade(*to, 1, kScreenChangeSeconds).SetUpdate(true).OnComplete([this, shown] {
            shown->SetInteractable(true);
            shown->SetBlocksRaycasts(true);
            m_IsAnimating = false;
        }));
}

// Clears the flag here as well as on completion, so a fade cut short doesn't leave the buttons
// ignoring clicks. Calling it with no tweens is harmless.
void DeleteAccountDialog::StopAnimation() {
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
    m_IsAnimating = false;
}

void DeleteAccountDialog::OnDisable() {
    StopAnimation();
    GUIDialog::OnDisable();
}

// Stops the fades before anything else, then removes each handler that FirstInitialize added.
void DeleteAccountDialog::OnDestroy() {
    StopAnimation();
    if (m_MailField) {
        m_MailField->onValueChanged.Remove(this, &DeleteAccountDialog::OnMailInputUpdated);
        m_MailField->onEndEdit.Remove(this, &DeleteAccountDialog::OnMailInputUpdated);
    }
    if (m_DeleteField) {
        m_DeleteField->onValueChanged.Remove(this, &DeleteAccountDialog::OnDeleteInputUpdated);
        m_DeleteField->onEndEdit.Remove(this, &DeleteAccountDialog::OnDeleteInputUpdated);
    }
    if (m_ContinueButton) m_ContinueButton->onClick.Remove(this, &DeleteAccountDialog::OnContinueClicked);
    if (m_DeleteButton) m_DeleteButton->onClick.Remove(this, &DeleteAccountDialog::OnDeleteClicked);
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &DeleteAccountDialog::OnCloseClicked);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
