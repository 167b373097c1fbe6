/*
 * Runs the connection of a login provider to the player's account and shows the results.
 * OnServiceConnectClicked finds the provider, logs in if needed, and looks for another account
 * that already uses it. If one with game data exists, ChooseAccountDialog takes over; otherwise
 * LinkToPrimary links directly. The waiting overlay spans these steps and is hidden before a
 * dialog opens. ShowLinkOutcome, ShowSuccess and ShowError also serve ChooseAccountDialog, so both
 * routes report alike.
 */
#include "game/menu/profile/accounts/ServiceConnectGuiManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/ILoginProvider.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/profile/accounts/ChooseAccountDialog.h"
#include "game/menu/shell/WaitingOverlay.h"
#include "game/start/profile/GameAccountInfoManager.h"

namespace Kelvo {

KELVO_REGISTER(ServiceConnectGuiManager);

using Tarnwick::Core::LinkingResult;
using Data = ConfirmDialog::ConfirmData;

void ServiceConnectGuiManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                         Engine::Ref<Tarnwick::Core::Authentication> authentication,
                                         Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                         Engine::Ref<WaitingOverlay> waitingOverlay,
                                         Engine::Ref<ChooseAccountDialog> chooseAccountDialog,
                                         Engine::Ref<ConfirmDialog> confirmDialog) {
    m_GuiModule = std::move(guiModule);
    m_Authentication = std::move(authentication);
    m_Localization = std::move(localization);
    m_WaitingOverlay = std::move(waitingOverlay);
    m_ChooseAccountDialog = std::move(chooseAccountDialog);
    m_ConfirmDialog = std::move(confirmDialog);
}

// Holds the text ids for link failures. Succeeded has no entry, and a result missing here gets the
// unknown-error text in ShowLinkOutcome. The map is built once, on first use.
const std::map<LinkingResult, std::string>& ServiceConnectGuiManager::linkingErrorLocId() {
    static const std::map<LinkingResult, std::string> ids{
        {LinkingResult::Unknown, "ID_ConfirmAccountsErrorLinkUnknown"},
        {LinkingResult::AlreadyContainsSameProvider, "ID_ConfirmAccountsErrorLinkContainsProvider"},
        {LinkingResult::CantLoginToService, "ID_ConfirmAccountsErrorLinkCantLogin"},
        {LinkingResult::FirebaseException, "ID_ConfirmAccountsErrorLinkException"},
    };
    return ids;
}

// Returns false for an unknown provider, a failed login or a failed link. After the choice dialog
// it returns true whatever the player picked, so true doesn't prove that a link was made. The id
// is taken by value because the coroutine still needs it after suspending.
Engine::Task<bool> ServiceConnectGuiManager::OnServiceConnectClicked(std::string providerId) {
    m_GuiModule->ShowOverlay(m_WaitingOverlay);
    auto provider = FindProvider(providerId);
    if (!provider) {
        Engine::Log::Error("Provider id {} not found. Should not happen", providerId);
        HideWaiting();
        co_return false;
    }
    // The login is skipped only when the provider is both logged in and authenticated; either one
    // missing starts it again.
    if (!provider->isLogged() || !provider->isAuthenticated()) {
        Engine::Log::Info("GuiAccounts logging to provider {}", providerId);
        const bool loggedIn = co_await m_Authentication->LoginAndInitializeProvider(provider);
        Engine::Log::Info("GuiAccounts logging to provider {} login result: {}", providerId, loggedIn);
        // The overlay goes before the error appears, so the message isn't left beneath it.
        if (!loggedIn) {
            HideWaiting();
            ShowError("ID_ConfirmAccountsErrorLoginTitle", "ID_ConfirmAccountsErrorLoginText");
            co_return false;
        }
    }
    // Copied out of the list, so it stays usable across the later waits. The first connected
    // account wins and the search stops there.
    std::optional<Tarnwick::Core::FirebaseAccount> other;
    for (const auto& account : m_Authentication->otherAccounts())
        if (account.IsConnectedTo(*provider)) {
            other = account;
            break;
        }
    // The choice is offered only for an account with an id and known game info. If any of the
    // three is missing there is nothing to set against the current account, and the provider is
    // linked straight away.
    if (!other || !other->firebaseAccountId() || !GameAccountInfoManager::GetAccountInfo(*other))
        co_return co_await LinkToPrimary(provider);
    Engine::Log::Info("GuiAccounts other account connected to provider {}", providerId);
    HideWaiting();
    // The other account goes in as the previous one and the primary account as the current one;
    // swapping them would reverse what the two buttons do.
    m_ChooseAccountDialog->ShowDialog(*other, m_Authentication->primaryAccount(), provider);
    co_await WaitForChoice();
    co_return true;
}

// Takes over with the overlay still up and hides it once the server has answered, whatever the
// result.
Engine::Task<bool> ServiceConnectGuiManager::LinkToPrimary(Engine::Ref<Tarnwick::Core::ILoginProvider> provider) {
    Engine::Log::Info("GuiAccounts linking primary account to provider {}", provider->providerId());
    const LinkingResult result = co_await m_Authentication->LinkLoginProviderToPrimaryAccountAsync(provider);
    HideWaiting();
    ShowLinkOutcome(result, "ID_ConfirmAccountsSuccessLinkTitle", "ID_ConfirmAccountsSuccessLinkText");
    co_return result == LinkingResult::Succeeded;
}

// Ends when the choice starts to close, not when its consequences are done: a switch or link
// started from it may still be running.
Engine::Task<> ServiceConnectGuiManager::WaitForChoice() {
    // Shown, then through its show animation, then into its hide; a dialog that went inactive meanwhile (a
    // re-login hid every dialog) ends the wait as well.
    auto& dialog = *m_ChooseAccountDialog;
    co_await Engine::Wait::Until([&dialog] { return dialog.gameObject().activeInHierarchy(); });
    co_await Engine::Wait::While([&dialog] { return dialog.isBusy() && dialog.gameObject().activeInHierarchy(); });
    // Going inactive has to count too, or the wait would never end for a dialog that vanished
    // without a hide animation.
    co_await Engine::Wait::Until([&dialog] { return dialog.isBusy() || !dialog.gameObject().activeInHierarchy(); });
}

// On failure done is dropped without being called, so callers can put work there that is valid
// only after a successful link.
void ServiceConnectGuiManager::ShowLinkOutcome(LinkingResult result, const std::string& successTitle,
                                               const std::string& successText, std::function<void()> done) {
    if (result != LinkingResult::Succeeded) {
        const auto id = linkingErrorLocId().find(result);
        // For example, CantLoginToService gives ID_ConfirmAccountsErrorLinkCantLogin, while a
        // result without an entry gives ID_ConfirmAccountsErrorLinkUnknown.
        ShowError("ID_ConfirmAccountsErrorLinkTitle",
                  id == linkingErrorLocId().end() ? "ID_ConfirmAccountsErrorLinkUnknown" : id->second);
        return;
    }
    ShowSuccess(successTitle, successText, std::move(done));
}

// Takes text ids, not finished texts, and localizes them here. The dialog's bool is ignored, so
// done runs for either value, and an empty done is allowed.
void ServiceConnectGuiManager::ShowSuccess(const std::string& title, const std::string& text,
                                           std::function<void()> done) {
    m_ConfirmDialog->ShowDialog(Data::CreateOneButtonDialog(
        m_Localization->Localize(title), m_Localization->Localize(text),
        [done = std::move(done)](bool) {
            if (done) done();
        },
        m_Localization->Localize("ID_Ok"), false));
}

// Has no callback: nothing follows an error once the player has dismissed it.
void ServiceConnectGuiManager::ShowError(const std::string& title, const std::string& text) {
    m_ConfirmDialog->ShowDialog(Data::CreateOneButtonDialog(m_Localization->Localize(title),
                                                            m_Localization->Localize(text), nullptr,
                                                            m_Localization->Localize("ID_Ok"), true));
}

// Compares ids exactly and returns the first match, or an empty Ref that the caller must test.
Engine::Ref<Tarnwick::Core::ILoginProvider> ServiceConnectGuiManager::FindProvider(
    const std::string& providerId) const {
    for (const auto& provider : m_Authentication->loginProviders())
        if (provider->providerId() == providerId) return provider;
    return {};
}

// Does nothing when the overlay is already down, so each way out of the connection can call it
// without tracking its state.
void ServiceConnectGuiManager::HideWaiting() {
    if (m_WaitingOverlay->isOverlayShown()) m_GuiModule->HideOverlay(m_WaitingOverlay);
}

}  // namespace Kelvo
