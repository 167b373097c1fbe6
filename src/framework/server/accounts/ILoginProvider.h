#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/server/accounts/service/IAccountService.h"

namespace Tarnwick::Core {

/// Connects one outside sign-in service to the account service: signs the player in there, remembers the user id in
/// the login record of the current server environment, tells listeners of a sign-in and makes the credential that
/// the account service accepts.
class ILoginProvider {
public:
    using LoggedHandler = std::function<void(const std::string& userId)>;

    virtual ~ILoginProvider() = default;
    /// The account service's id of this provider kind; also the key of its login-record entry.
    virtual std::string providerId() const = 0;
    /// The login record has an entry for this provider.
    virtual bool isLogged() = 0;
    /// The entry's user id; none without an entry.
    virtual std::optional<std::string> userId() = 0;
    /// The outside service reports the player signed in during this run.
    virtual bool isAuthenticated() = 0;
    /// Whether a user id found on an account belongs to this provider's player.
    virtual bool IsUserIdSame(const std::optional<std::string>& userId) = 0;
    /// Handlers are called in the order they were added, each with the user id; `owner` removes them.
    virtual void SubscribeLogged(const void* owner, LoggedHandler handler) = 0;
    virtual void UnsubscribeLogged(const void* owner) = 0;
    virtual Engine::Task<bool> LoginAsync() = 0;
    virtual void Logout() = 0;
    /// Signs in first when needed; empty when no credential can be made.
    virtual Engine::Task<Engine::Ref<AccountCredential>> GenerateFirebaseCredentialAsync() = 0;
};

}  // namespace Tarnwick::Core
