#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/AsyncLock.h"
#include "framework/server/accounts/service/IAccountService.h"

namespace Tarnwick::Core {

/// Holds one account of the account service on an app instance of its own, so that several accounts can be
/// signed in at once. Its account-changing calls run under a lock its owner hands in; no error of the service
/// leaves it: callers learn the outcome from a result or from the current user afterwards.
class AccountManager : public Engine::Object {
public:
    /// No instance name is the service's default instance; a name's dots become underscores for the instance.
    AccountManager(Engine::Ref<IAccountService> service, std::shared_ptr<Engine::AsyncLock> operationLock,
                   std::optional<std::string> instanceName);

    Engine::Task<bool> Initialize(bool signAnonymouslyIfNotSignedIn);
    Engine::Task<> InitializeWithCredentialAsync(Engine::Ref<AccountCredential> credential,
                                                 std::optional<std::string> providerAccountId);
    /// Signs the credential's account in, keeping the current user when that fails; true when it took place.
    Engine::Task<bool> ReplaceWithCredentialAsync(Engine::Ref<AccountCredential> credential);
    Engine::Task<bool> UnlinkLoginProvider(std::string providerId);
    Engine::Task<bool> UpdateUserProfile(std::optional<std::string> displayName, std::optional<std::string> photoUrl);
    Engine::Task<> SignOutAsync();

    Engine::Ref<AccountUser> firebaseUser() const { return m_AuthInstance->currentUser(); }
    const Engine::Ref<IAccountInstance>& authInstance() const { return m_AuthInstance; }
    bool isBusy() const { return m_IsBusy; }
    const std::optional<std::string>& instanceName() const { return m_InstanceName; }
    /// The instance name for logs: empty for the default instance.
    std::string nameText() const { return m_InstanceName.value_or(""); }

private:
    /// Raises the busy flag for one account-changing call, and lowers it on every way out while the manager lives.
    struct BusyFlag {
        explicit BusyFlag(AccountManager& manager) : owner(&manager) { manager.m_IsBusy = true; }
        ~BusyFlag() {
            if (auto manager = owner.Lock()) manager->m_IsBusy = false;
        }
        BusyFlag(const BusyFlag&) = delete;
        BusyFlag& operator=(const BusyFlag&) = delete;
        Engine::Weak<AccountManager> owner;
    };

    /// Signs in with the credential while the caller holds the lock; a failure is logged, never raised.
    Engine::Task<bool> SignInHeld(Engine::Ref<AccountCredential> credential);

    Engine::Ref<IAccountInstance> m_AuthInstance;
    std::optional<std::string> m_InstanceName;
    /// Copied by each waiting call, so that a frame dropped after the manager has gone releases a lock that exists.
    std::shared_ptr<Engine::AsyncLock> m_OperationLock;
    bool m_IsBusy = false;
};

}  // namespace Tarnwick::Core
