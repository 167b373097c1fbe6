/*
 * Shows the account the player picked and what confirming it will do, then reports the answer
 * through a callback. ShowDialog stores the accounts, the provider, the choice and the callback,
 * and Initialize picks title, text and record from them. The dialog changes no account itself: the
 * caller acts on the answer. The callback lives for one showing, since OnDisable drops it.
 */
#include "game/menu/profile/accounts/ConfirmAccountDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/server/accounts/ILoginProvider.h"
#include "game/menu/profile/accounts/AccountNames.h"
#include "game/menu/profile/accounts/ChooseAccountRecord.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

KELVO_REGISTER(ConfirmAccountDialog);

void ConfirmAccountDialog::Describe(Engine::Type<ConfirmAccountDialog>& type) {
    using T = ConfirmAccountDialog;
    type.Name("Kelvo::ConfirmAccountDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &T::m_Title)
        .Field("m_Text", &T::m_Text)
        .Field("m_AccountRecord", &T::m_AccountRecord)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void ConfirmAccountDialog::Construct(Engine::Ref<PreloadedNameCharactersManager> preloadedNames) {
    m_PreloadedNames = std::move(preloadedNames);
}

// Everything is stored before the window is shown, because Initialize reads it. A second call
// replaces the callback of the first.
void ConfirmAccountDialog::ShowDialog(Tarnwick::Core::FirebaseAccount previousAccount,
                                      Tarnwick::Core::FirebaseAccount currentAccount,
                                      Engine::Ref<Tarnwick::Core::ILoginProvider> provider, bool choosePrevious,
                                      std::function<void(bool)> returnAction) {
    m_PreviousAccountData = std::move(previousAccount);
    m_CurrentAccountData = std::move(currentAccount);
    m_Provider = std::move(provider);
    m_ChoosePrevious = choosePrevious;
    m_Action = std::move(returnAction);
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void ConfirmAccountDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_AccountRecord && m_AccountRecord->button)
        m_AccountRecord->button->onClick.Add(this, &ConfirmAccountDialog::OnConfirmClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ConfirmAccountDialog::OnCloseClicked);
}

// The choice decides three things together. With m_ChoosePrevious true they are ID_Recover,
// ID_ChoosePreviousAccountText and the previous account's record; with false, ID_Connect,
// ID_ChooseCurrentAccountText and the current account's record.
void ConfirmAccountDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_PreviousAccountData || !m_CurrentAccountData || !m_Provider) return;
    const AccountNames names(*localization, *m_PreviousAccountData, *m_CurrentAccountData, *m_Provider);
    if (m_Title) m_Title->SetText(localization->Localize(m_ChoosePrevious ? "ID_Recover" : "ID_Connect"));
    // The current account comes first here, unlike the choice.
    const std::string text =
        localization->LocalizeFormat(m_ChoosePrevious ? "ID_ChoosePreviousAccountText" : "ID_ChooseCurrentAccountText",
                                     {names.current, names.previous, names.provider});
    // Preloading takes the formatted text, names included, ahead of its display.
    m_PreloadedNames->Preload({text});
    if (m_Text) m_Text->SetText(text);
    if (m_AccountRecord) m_AccountRecord->Initialize(m_ChoosePrevious ? *m_PreviousAccountData : *m_CurrentAccountData);
}

// Doesn't hide the window; that is left to the callback, which can hide this dialog along with the
// one beneath it.
void ConfirmAccountDialog::OnConfirmClicked() {
    Engine::Log::Info("Clicked on CONFIRM in CONFIRM ACCOUNT DIALOG");
    // Calls a copy, because the callback may hide this dialog, and OnDisable then clears m_Action.
    // Without the copy the function could be destroyed while it is running.
    if (auto action = m_Action) action(true);
}

void ConfirmAccountDialog::OnCloseClicked() {
    Engine::Log::Info("Clicked on close in CONFIRM ACCOUNT DIALOG");
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    if (auto action = m_Action) action(false);
}

// Releases whatever the callback captured and keeps an old answer from reaching a caller after the
// window has gone.
void ConfirmAccountDialog::OnDisable() {
    GUIDialog::OnDisable();
    m_Action = nullptr;
}

// Mirrors FirstInitialize: each handler added there is removed here under the same null checks.
void ConfirmAccountDialog::OnDestroy() {
    if (m_AccountRecord && m_AccountRecord->button)
        m_AccountRecord->button->onClick.Remove(this, &ConfirmAccountDialog::OnConfirmClicked);
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &ConfirmAccountDialog::OnCloseClicked);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
