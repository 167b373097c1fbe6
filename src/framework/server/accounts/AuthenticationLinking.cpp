#include <algorithm>

#include "engine/core/Log.h"
#include "framework/server/accounts/Authentication.h"

// Linking a provider to the primary account, unlinking, and switching the primary account: each runs under the
// module lock, so it never interleaves with a start attempt or another account change.
namespace Tarnwick::Core {

namespace {

constexpr const char* kStaleView =
    "#AuthModule# Given FirebaseAccount is no longer logged in on this device. Please do not cache FirebaseAccounts "
    "for long.";

std::string UserId(const AccountManager& manager) {
    auto user = manager.firebaseUser();
    return user ? user->userId : std::string();
}

/// The providers that pass the test first, each group in list order.
template <class Test>
std::vector<Engine::Ref<ILoginProvider>> InFront(const std::vector<Engine::Ref<ILoginProvider>>& providers,
                                                 const Test& test) {
    std::vector<Engine::Ref<ILoginProvider>> ordered;
    for (const auto& provider : providers)
        if (test(*provider)) ordered.push_back(provider);
    for (const auto& provider : providers)
        if (!test(*provider)) ordered.push_back(provider);
    return ordered;
}

}  // namespace

Authentication::ManagerRef Authentication::ManagerOf(const FirebaseAccount& account) const {
    const auto id = account.firebaseAccountId();
    for (const auto& manager : allAccounts()) {
        auto user = manager->firebaseUser();
        if (user ? (id && user->userId == *id) : !id) return manager;
    }
    return {};
}

std::vector<Engine::Ref<ILoginProvider>> Authentication::LoggedProviders(bool authenticatedFirst) const {
    std::vector<Engine::Ref<ILoginProvider>> logged;
    for (const auto& provider : m_LoginProviders)
        if (provider->isLogged()) logged.push_back(provider);
    if (!authenticatedFirst) return logged;
    return InFront(logged, [](ILoginProvider& provider) { return provider.isAuthenticated(); });
}

Engine::Task<LinkingResult> Authentication::LinkLoginProviderToPrimaryAccountAsync(
    Engine::Ref<ILoginProvider> provider) {
    const LinkingResult result = co_await LinkLoginProvider(provider, m_PrimaryAccount);
    Engine::Log::Info("#AuthModule# Linking is complete.");
    co_return result;
}

void Authentication::LinkLoginProviderToPrimaryAccount(Engine::Ref<ILoginProvider> provider) {
    LinkLoginProviderToPrimaryAccountAsync(std::move(provider)).Forget();
}

Engine::Task<LinkingResult> Authentication::LinkLoginProvider(Engine::Ref<ILoginProvider> provider,
                                                              ManagerRef primaryAccount) {
    const std::string id = provider->providerId();
    Engine::Log::Info("#AuthModule# LinkLoginProvider {}", id);
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    std::string targetUserId;
    try {
        auto user = primaryAccount ? primaryAccount->firebaseUser() : Engine::Ref<AccountUser>();
        if (!user) {
            Engine::Log::Error(
                "#AuthModule# Cannot link a login provider to this account manager,  because manager for {} hasn't "
                "logged into any accounts.",
                primaryAccount ? primaryAccount->nameText() : std::string());
            co_return LinkingResult::Unknown;
        }
        targetUserId = user->userId;
        std::string entries;
        for (const auto& entry : user->providerData)
            entries += (entries.empty() ? "" : ",") + entry.providerId + "|" + entry.userId;
        Engine::Log::Info("#AuthModule# LinkLoginProvider user id :{}", user->userId);
        Engine::Log::Info("{}", entries);
        if (Carries(*primaryAccount, *provider)) {
            Engine::Log::Warning(
                "#AuthModule# Given 3rd party account is already linked to this account. No action needed.");
            co_return LinkingResult::Succeeded;
        }
        if (HasEntryFor(*primaryAccount, id)) {
            Engine::Log::Error(
                "#AuthModule# Given account already contains a login provider with the same id (For instance: you are "
                "trying to link a Facebook login provider to an account that already has a Facebook login provider.");
            co_return LinkingResult::AlreadyContainsSameProvider;
        }
        auto credential = co_await provider->GenerateFirebaseCredentialAsync();
        if (!credential) {
            Engine::Log::Error("#AuthModule# Couldn't generate valid credential for {}. Linking is not possible.", id);
            co_return LinkingResult::CantLoginToService;
        }
        // The owner is the account that carries this provider's identity. A user id alone is not enough: a
        // provider that accepts any id would take an entry of another provider for its own, and report a link
        // that never took place.
        ManagerRef owner;
        for (const auto& account : allAccounts())
            if (Carries(*account, *provider)) {
                owner = account;
                break;
            }
        if (owner == primaryAccount) {
            Engine::Log::Warning(
                "#AuthModule# You are trying to link a login provider to it's own firebase account. No action is "
                "needed.");
            co_return LinkingResult::Succeeded;
        }
        if (owner) co_await UnlinkLoginProvider(owner, id, false, true);
        co_await primaryAccount->authInstance()->LinkWithCredentialAsync(credential);
        co_return LinkingResult::Succeeded;
    } catch (const std::exception& error) {
        Engine::Log::Error("#AuthModule# Linking has failed for provider {}  on user {}.", id, targetUserId);
        Engine::Log::Error("{}", error.what());
        CheckError(error);
    }
    co_return LinkingResult::FirebaseException;
}

void Authentication::CheckError(const std::exception& error) {
    if (const auto* serviceError = dynamic_cast<const AccountServiceError*>(&error))
        Engine::Log::Error("#AuthModule# FirebaseException:{}", serviceError->errorCode);
}

Engine::Task<bool> Authentication::UnlinkLoginProvider(ManagerRef manager, std::string providerId,
                                                       bool processUnlinkedProvider, bool processUnlinkedAccount) {
    Engine::Log::Info("#AuthModule# UnlinkLoginProvider {} {} {}", providerId,
                      processUnlinkedProvider ? "True" : "False", processUnlinkedAccount ? "True" : "False");
    auto user = manager->firebaseUser();
    const auto entry = user ? std::find_if(user->providerData.begin(), user->providerData.end(),
                                           [&](const AccountProviderEntry& e) { return e.providerId == providerId; })
                            : std::vector<AccountProviderEntry>::iterator();
    if (!user || entry == user->providerData.end()) {
        Engine::Log::Error("#AuthModule# Given FirebaseAccount is not linked to {}.", providerId);
        co_return false;
    }
    const AccountProviderEntry removed = *entry;
    if (!co_await manager->UnlinkLoginProvider(providerId)) {
        Engine::Log::Error("#AuthModule# Unlinking provider {} from account {} has failed.", providerId,
                           UserId(*manager));
        co_return false;
    }
    if (processUnlinkedAccount && manager != m_PrimaryAccount) {
        const auto logged = InFront(LoggedProviders(false), [&](ILoginProvider& provider) {
            return manager->instanceName() == provider.providerId();
        });
        Engine::Ref<ILoginProvider> carrier;
        for (const auto& provider : logged)
            if (Carries(*manager, *provider)) {
                carrier = provider;
                break;
            }
        if (!carrier) {
            co_await SignOutAndRemoveManagerAsync(manager);
        } else if (manager->instanceName() != carrier->providerId()) {
            co_await SignOutAndRemoveManagerAsync(manager);
            co_await ProcessNonPrimaryLoginProviderAsync(carrier);
        }
    }
    if (processUnlinkedProvider) {
        for (const auto& provider : m_LoginProviders)
            if (provider->providerId() == removed.providerId && provider->IsUserIdSame(removed.userId)) {
                if (provider->isLogged()) co_await ProcessNonPrimaryLoginProviderAsync(provider);
                break;
            }
    }
    co_return true;
}

Engine::Task<bool> Authentication::UnlinkProviderFromAccountAsync(FirebaseAccount account, std::string providerId,
                                                                  bool processUnlinkedProvider) {
    ManagerRef manager = ManagerOf(account);
    if (!manager || !manager->firebaseUser()) {
        Engine::Log::Error("{}", kStaleView);
        co_return false;
    }
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    struct Done {
        ~Done() { Engine::Log::Info("#AuthModule# Unlinking is complete."); }
    } done;
    co_return co_await UnlinkLoginProvider(manager, providerId, processUnlinkedProvider, true);
}

void Authentication::UnlinkProviderFromAccount(FirebaseAccount account, std::string providerId,
                                               bool processUnlinkedAccount) {
    UnlinkProviderFromAccountAsync(std::move(account), std::move(providerId), processUnlinkedAccount).Forget();
}

Engine::Task<bool> Authentication::SwitchToAccountAsync(FirebaseAccount account) {
    ManagerRef target = ManagerOf(account);
    if (!target) {
        Engine::Log::Error("{}", kStaleView);
        co_return false;
    }
    if (target == m_PrimaryAccount) {
        Engine::Log::Warning("#AuthModule# Given account is already the primary account. No actions needed.");
        co_return true;
    }
    const auto heldLock = m_OperationLock;
    auto lock = co_await heldLock->Acquire();
    try {
        co_return co_await SwitchUnderLock(target);
    } catch (const std::exception& error) {
        Engine::Log::Error("#AuthModule# Account switching has failed.");
        Engine::Log::Error("{}", error.what());
    }
    co_return false;
}

Engine::Task<bool> Authentication::SwitchUnderLock(ManagerRef target) {
    const auto logged = LoggedProviders(true);
    Engine::Ref<ILoginProvider> previous;
    for (const auto& provider : logged)
        if (Carries(*m_PrimaryAccount, *provider)) {
            previous = provider;
            break;
        }
    Engine::Ref<ILoginProvider> carrier;
    for (const auto& provider : logged)
        if (Carries(*target, *provider)) {
            carrier = provider;
            break;
        }
    if (!carrier) {
        Engine::Log::Error(
            "#AuthModule# There is no login provider that we can use to signin to given account. You are either not "
            "logged in or you are logged into the wrong account.");
        co_return false;
    }
    auto credential = co_await carrier->GenerateFirebaseCredentialAsync();
    if (!credential) {
        auto user = target->firebaseUser();
        Engine::Log::Error(
            "#AuthModule# Failed to acquire credential to login to {} account. Account needs to be authenticated "
            "again.",
            user ? user->providerId : std::string());
        co_return false;
    }
    // The primary user is replaced only by a sign-in that succeeds: signing it out first would lose a guest
    // account for good when the sign-in then fails.
    if (!co_await m_PrimaryAccount->ReplaceWithCredentialAsync(credential)) {
        Engine::Log::Error("#AuthModule# Account switching has failed.");
        co_return false;
    }
    co_await SignOutAndRemoveManagerAsync(target);
    if (previous) co_await ProcessNonPrimaryLoginProviderAsync(previous);
    Engine::Log::Info("#AuthModule# Account switching is complete.");
    co_return true;
}

Engine::Task<> Authentication::SignOutAndRemoveManagerAsync(ManagerRef manager) {
    Engine::Log::Info("#AuthModule# SignOutAndRemoveManagerAsync {}", manager->nameText());
    const std::string userId = UserId(*manager);
    std::erase(m_OtherAccounts, manager);
    std::erase_if(m_OtherAccountsWrapped,
                  [&](const FirebaseAccount& view) { return view.firebaseAccountId().value_or("") == userId; });
    m_GarbageAccounts.push_back(manager);
    co_await manager->SignOutAsync();
}

}  // namespace Tarnwick::Core
