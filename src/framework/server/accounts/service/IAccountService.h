#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core {

/// One sign-in kind of an account: its provider id and the player's user id there.
struct AccountProviderEntry {
    std::string providerId;
    std::string userId;
    std::string displayName;
};

/// The account signed in on an app instance of the account service, as that instance knows it now.
class AccountUser : public Engine::Object {
public:
    /// The account service's own sign-in kind; an account with only such entries is a guest.
    static constexpr const char* kOwnProviderId = "firebase";

    std::string userId;
    std::string displayName;
    std::string providerId = kOwnProviderId;
    std::optional<std::string> photoUrl;
    std::vector<AccountProviderEntry> providerData;
};

/// A login provider's proof of a sign-in, which the account service turns into an account: the provider's id,
/// its token or auth code, and the raw nonce where the provider uses one. A secret: never logged or stored.
class AccountCredential : public Engine::Object {
public:
    AccountCredential(std::string provider, std::string proof, std::string rawNonce = {})
        : providerId(std::move(provider)), secret(std::move(proof)), nonce(std::move(rawNonce)) {}
    std::string providerId;
    std::string secret;
    std::string nonce;
};

/// The account service's own error kind, with its integer code.
class AccountServiceError : public std::runtime_error {
public:
    AccountServiceError(int32_t code, const std::string& message) : std::runtime_error(message), errorCode(code) {}
    int32_t errorCode;
};

/// One app instance of the account service: who is signed in there, and the calls that change it. The service keeps
/// each instance's sign-in between runs. A sign-in with a credential replaces the current user only when it
/// succeeds. Failures raise `AccountServiceError`.
class IAccountInstance {
public:
    virtual ~IAccountInstance() = default;
    virtual std::string name() const = 0;
    /// Empty when nobody is signed in on this instance.
    virtual Engine::Ref<AccountUser> currentUser() const = 0;
    virtual Engine::Task<> SignInAnonymouslyAsync() = 0;
    virtual Engine::Task<> SignInWithCredentialAsync(Engine::Ref<AccountCredential> credential) = 0;
    /// Adds the credential's sign-in to the current user.
    virtual Engine::Task<> LinkWithCredentialAsync(Engine::Ref<AccountCredential> credential) = 0;
    virtual Engine::Task<> UnlinkAsync(std::string providerId) = 0;
    virtual Engine::Task<> UpdateProfileAsync(std::optional<std::string> displayName,
                                              std::optional<std::string> photoUrl) = 0;
    virtual void SignOut() = 0;
    /// The current user's identity token, which the game server verifies; a still valid one unless forced.
    virtual Engine::Task<std::string> GetIdTokenAsync(bool forceRefresh) = 0;
};

/// The account service with anonymous and provider sign-in, and several app instances side by side.
class IAccountService {
public:
    virtual ~IAccountService() = default;
    virtual Engine::Ref<IAccountInstance> DefaultInstance() = 0;
    /// The instance of that name; empty when there is none.
    virtual Engine::Ref<IAccountInstance> FindInstance(const std::string& name) = 0;
    /// A new instance of that name, with the settings of the default instance.
    virtual Engine::Ref<IAccountInstance> CreateInstance(const std::string& name) = 0;
};

}  // namespace Tarnwick::Core
