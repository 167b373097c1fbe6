/*
 * Listens for logins and quietly joins a suitable account to the primary one. The handler filters
 * out the primary account, accounts that already hold a game profile and those without the Play
 * Games provider; what remains starts a link whose outcome goes to the log. The listener is added
 * in `InitAsync` and taken off in `Dispose`.
 */
#include "game/start/profile/GPGSAutoLink.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/start/profile/GameAccountInfoManager.h"

namespace Kelvo {

KELVO_REGISTER(GPGSAutoLink);

void GPGSAutoLink::Construct(Engine::Ref<Tarnwick::Core::Authentication> authentication,
                             Engine::Ref<GameAccountInfoManager> accountInfoManager,
                             Engine::Ref<Tarnwick::Core::PlayGamesLoginProvider> gpgsLoginProvider) {
    m_Authentication = std::move(authentication);
    m_AccountInfoManager = std::move(accountInfoManager);
    m_GPGSLoginProvider = std::move(gpgsLoginProvider);
}

Engine::Task<> GPGSAutoLink::InitAsync() {
    m_Authentication->loggedIntoAccount.Add(this, &GPGSAutoLink::OnLoggedIntoAccount);
    return Engine::CompletedTask();
}

void GPGSAutoLink::Dispose() {
    GameManager::Dispose();
    // At the program's end the modules may go before the scene.
    if (m_Authentication) m_Authentication->loggedIntoAccount.Remove(this, &GPGSAutoLink::OnLoggedIntoAccount);
}

void GPGSAutoLink::OnLoggedIntoAccount(Tarnwick::Core::FirebaseAccount account) {
    // The primary account itself also arrives here when it logs in, and it cannot be linked to
    // itself.
    if (m_Authentication->primaryAccount() == account) return;
    // An account whose display name holds a game profile has progress of its own: the player decides.
    if (GameAccountInfoManager::GetAccountInfo(account)) return;
    const auto entries = account.providerData();
    const std::string id = m_GPGSLoginProvider->providerId();
    // An account may carry several providers, and one match is enough. An empty list has no match,
    // so such an account is left alone.
    if (std::none_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.providerId == id; })) return;
    // The handler cannot wait for the link, so it lets the task run on; `LinkToPrimary` reports
    // the result itself.
    LinkToPrimary().Forget();
}

Engine::Task<> GPGSAutoLink::LinkToPrimary() {
    const auto result = co_await m_Authentication->LinkLoginProviderToPrimaryAccountAsync(m_GPGSLoginProvider);
    if (result == Tarnwick::Core::LinkingResult::Succeeded)
        Engine::Log::Info("Auto linked GPGS account to primary account.");
    else
        Engine::Log::Error("Auto linking GPGS account to primary account has failed.");
}

}  // namespace Kelvo
