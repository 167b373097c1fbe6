/*
 * Asks the player which of two accounts should keep a login provider, then carries out the answer.
 * ShowDialog stores both accounts and the provider, Initialize turns them into texts and records,
 * and a click on either record goes through Confirm to ConfirmAccountDialog. A yes there starts
 * ChangeAccount, which either switches to the previous account and logs in again through
 * ReLoginAsync, or links the provider to the primary account. The waiting overlay covers the
 * server call, and ServiceConnectGuiManager reports how it ended.
 */
#include "game/menu/profile/accounts/ChooseAccountDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/ILoginProvider.h"
#include "game/menu/profile/accounts/AccountNames.h"
#include "game/menu/profile/accounts/AccountsDialog.h"
#include "game/menu/profile/accounts/ChooseAccountRecord.h"
#include "game/menu/profile/accounts/ConfirmAccountDialog.h"
#include "game/menu/profile/accounts/ServiceConnectGuiManager.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/shell/WaitingOverlay.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

KELVO_REGISTER(ChooseAccountDialog);

// Describes just the widgets. The services arrive through Construct and the account data through
// ShowDialog.
void ChooseAccountDialog::Describe(Engine::Type<ChooseAccountDialog>& type) {
    using T = ChooseAccountDialog;
    type.Name("Kelvo::ChooseAccountDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &T::m_Title)
        .Field("m_Text", &T::m_Text)
        .Field("m_PreviousAccount", &T::m_PreviousAccount)
        .Field("m_CurrentAccount", &T::m_CurrentAccount)
        .Field("m_CloseButton", &T::m_CloseButton);
}

// Must run before the dialog is shown: the later methods use these services without a null check.
void ChooseAccountDialog::Construct(
    Engine::Ref<Tarnwick::Core::Authentication> authentication, Engine::Ref<PlayerManager> playerManager,
    Engine::Ref<MissionManager> missionManager, Engine::Ref<TutorialManager> tutorialManager,
    Engine::Ref<ScreenCache> screenCache, Engine::Ref<PreloadedNameCharactersManager> preloadedNames,
    Engine::Ref<ConfirmAccountDialog> confirmAccountDialog, Engine::Ref<AccountsDialog> accountsDialog,
    Engine::Ref<WaitingOverlay> waitingOverlay, Engine::Ref<ServiceConnectGuiManager> serviceConnectGuiManager) {
    m_Authentication = std::move(authentication);
    m_PlayerManager = std::move(playerManager);
    m_MissionManager = std::move(missionManager);
    m_TutorialManager = std::move(tutorialManager);
    m_ScreenCache = std::move(screenCache);
    m_PreloadedNames = std::move(preloadedNames);
    m_ConfirmAccountDialog = std::move(confirmAccountDialog);
    m_AccountsDialog = std::move(accountsDialog);
    m_WaitingOverlay = std::move(waitingOverlay);
    m_ServiceConnectGuiManager = std::move(serviceConnectGuiManager);
}

// Stores its arguments before asking the GUI module to show the window, because Initialize reads
// them. Each call replaces the accounts and provider of the previous showing.
void ChooseAccountDialog::ShowDialog(Tarnwick::Core::FirebaseAccount previousAccount,
                                     Tarnwick::Core::FirebaseAccount currentAccount,
                                     Engine::Ref<Tarnwick::Core::ILoginProvider> provider) {
    m_PreviousAccountData = std::move(previousAccount);
    m_CurrentAccountData = std::move(currentAccount);
    m_Provider = std::move(provider);
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Every handler added here has its matching Remove in OnDestroy, so the two lists must change
// together. A record needs both itself and its button set before it can be clicked.
void ChooseAccountDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_PreviousAccount && m_PreviousAccount->button)
        m_PreviousAccount->button->onClick.Add(this, &ChooseAccountDialog::OnPreviousClicked);
    if (m_CurrentAccount && m_CurrentAccount->button)
        m_CurrentAccount->button->onClick.Add(this, &ChooseAccountDialog::OnNextClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ChooseAccountDialog::OnCloseClicked);
}

// Fills the window from what ShowDialog stored. Without both accounts and a provider it returns
// early and leaves the widgets as they were.
void ChooseAccountDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_PreviousAccountData || !m_CurrentAccountData || !m_Provider) return;
    const AccountNames names(*localization, *m_PreviousAccountData, *m_CurrentAccountData, *m_Provider);
    if (m_Title) m_Title->SetText(localization->LocalizeFormat("ID_ConnectProvider", {names.provider}));
    // The order of the arguments is part of the contract with the localized text: previous,
    // current, provider. ConfirmAccountDialog passes current before previous, so its texts can't
    // be swapped with this one.
    const std::string text = localization->LocalizeFormat("ID_YouveAlreadyConnectedProvider",
                                                          {names.previous, names.current, names.provider});
    // The text is handed over already formatted, so it includes the account names, and before
    // SetText puts it on screen.
    m_PreloadedNames->Preload({text});
    if (m_Text) m_Text->SetText(text);
    if (m_PreviousAccount) m_PreviousAccount->Initialize(*m_PreviousAccountData);
    if (m_CurrentAccount) m_CurrentAccount->Initialize(*m_CurrentAccountData);
}

void ChooseAccountDialog::OnPreviousClicked() {
    Engine::Log::Info("ChooseAccountDialog previous account clicked");
    Confirm(true);
}

void ChooseAccountDialog::OnNextClicked() {
    Engine::Log::Info("ChooseAccountDialog next account clicked");
    Confirm(false);
}

// Both buttons end up here and differ only in the flag: true recovers the previous account, false
// keeps the current one and links the provider to it. Nothing is changed until the confirm dialog
// calls back with true.
void ChooseAccountDialog::Confirm(bool choosePrevious) {
    if (!m_PreviousAccountData || !m_CurrentAccountData) return;
    // The confirm dialog stores the callback while this dialog holds a Ref to the confirm dialog.
    // A strong reference in the lambda would close that circle and keep both alive.
    Engine::Weak<ChooseAccountDialog> self(this);
    m_ConfirmAccountDialog->ShowDialog(
        *m_PreviousAccountData, *m_CurrentAccountData, m_Provider, choosePrevious, [self, choosePrevious](bool yes) {
            auto dialog = self.Lock();
            // On a no the choice stays open, so the player can pick again or close it.
            if (!yes || !dialog) return;
            // The task is not awaited, so ChangeAccount has to report success and failure to the
            // player itself.
            dialog->ChangeAccount(choosePrevious).Forget();
            // Hides the choice and its confirmation together and shows nothing in their place; the
            // empty second list is the dialogs to show.
            dialog->m_GuiModule->HideAndShowDialogs(
                {Engine::Ref<Tarnwick::Core::GUIDialog>(dialog.get()),
                 Engine::Ref<Tarnwick::Core::GUIDialog>(dialog->m_ConfirmAccountDialog.get())},
                {});
        });
}

void ChooseAccountDialog::OnCloseClicked() {
    Engine::Log::Info("Clicked on close in CHOOSE ACCOUNT DIALOG");
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Expects both accounts to be set, which Confirm has checked, and a provider for the linking
// branch. The overlay goes up first and comes down straight after the server call on either
// branch, before a result dialog appears.
Engine::Task<> ChooseAccountDialog::ChangeAccount(bool choosePrevious) {
    m_GuiModule->ShowOverlay(m_WaitingOverlay);
    if (choosePrevious) {
        Engine::Log::Info("GuiAccounts switching to previous account");
        const bool switched = co_await m_Authentication->SwitchToAccountAsync(*m_PreviousAccountData);
        HideWaiting();
        // A failed switch ends here with an error message, and no new login is attempted.
        if (!switched) {
            m_ServiceConnectGuiManager->ShowError("ID_ConfirmAccountsErrorSwitchTitle",
                                                  "ID_ConfirmAccountsErrorSwitchText");
            co_return;
        }
        co_await ReLoginAsync();
        co_return;
    }
    // Picking the current account needs no new login: the player stays where they are and only the
    // provider is added.
    Engine::Log::Info("GuiAccounts linking primary account to provider {}", m_Provider->providerId());
    const auto result = co_await m_Authentication->LinkLoginProviderToPrimaryAccountAsync(m_Provider);
    HideWaiting();
    // The success message can stay open for as long as the player likes, so its callback must not
    // assume this dialog still exists.
    Engine::Weak<ChooseAccountDialog> self(this);
    // The callback runs only after a successful link, once the message is answered. A failed link
    // shows an error and leaves the accounts dialog without a refresh.
    m_ServiceConnectGuiManager->ShowLinkOutcome(
        result, "ID_ConfirmAccountsSuccessLinkUnlinkTitle", "ID_ConfirmAccountsSuccessLinkUnlinkText", [self] {
            auto dialog = self.Lock();
            if (!dialog) return;
            dialog->m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(dialog.get()));
            dialog->m_AccountsDialog->UpdateDialog();
        });
}

// Completes a switch of account. The login comes first, then a running mission is torn down in
// favour of the menu, and only then does the success message appear, so it isn't shown over the
// old game scene.
Engine::Task<> ChooseAccountDialog::ReLoginAsync() {
    co_await m_PlayerManager->ReLogAsync();
    if (m_MissionManager->isInMission()) {
        // Set before the menu scene starts loading, so the flag is already in place when the menu
        // comes up.
        m_ScreenCache->showGameModeScreen = true;
        co_await m_MissionManager->DestroyGameSceneAndLoadMenuScene();
    }
    // The callback needs only the tutorial manager, so it holds that weakly and works without this
    // dialog.
    Engine::Weak<TutorialManager> tutorials = m_TutorialManager;
    m_ServiceConnectGuiManager->ShowSuccess("ID_ConfirmAccountsSuccessSwitchTitle",
                                            "ID_ConfirmAccountsSuccessSwitchText", [tutorials] {
                                                auto manager = tutorials.Lock();
                                                // The account switched to may not have finished the
                                                // tutorial mission. In that case the mission starts
                                                // when the player answers the success message.
                                                if (manager && !manager->data()->completedTutorialMission())
                                                    manager->StartTutorialMission();
                                            });
}

// Checks first whether the overlay is up, so calling this after something else has hidden it does
// nothing.
void ChooseAccountDialog::HideWaiting() {
    if (m_WaitingOverlay->isOverlayShown()) m_GuiModule->HideOverlay(m_WaitingOverlay);
}

// Takes the handlers off while the widgets can still be reached, and only then lets the base class
// clean up.
void ChooseAccountDialog::OnDestroy() {
    if (m_PreviousAccount && m_PreviousAccount->button)
        m_PreviousAccount->button->onClick.Remove(this, &ChooseAccountDialog::OnPreviousClicked);
    if (m_CurrentAccount && m_CurrentAccount->button)
        m_CurrentAccount->button->onClick.Remove(this, &ChooseAccountDialog::OnNextClicked);
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &ChooseAccountDialog::OnCloseClicked);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
