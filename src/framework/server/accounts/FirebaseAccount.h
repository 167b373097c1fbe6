#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/server/accounts/AccountManager.h"
#include "framework/server/accounts/ILoginProvider.h"

namespace Tarnwick::Core {

/// A short-lived view of one account that the authentication module holds: it reads everything live from the
/// account manager it wraps, so it always shows the account's current state.
class FirebaseAccount {
public:
    static constexpr const char* FACEBOOK_ID = "facebook.kelvo";
    static constexpr const char* GPGS_ID = "playgames.kelvo";

    FirebaseAccount() = default;
    explicit FirebaseAccount(Engine::Ref<AccountManager> accountManager)
        : m_AccountManager(std::move(accountManager)) {}

    /// The id the game server knows the player's account by; none without a signed-in user.
    std::optional<std::string> firebaseAccountId() const;
    std::optional<std::string> displayName() const;
    std::vector<AccountProviderEntry> providerData() const;
    /// True when no entry comes from a login provider.
    bool isGuestAccount() const;
    /// The identity token for the game server: a credential, never logged. Fails without a signed-in user.
    Engine::Task<std::string> GetLoginToken() const;
    Engine::Task<bool> UpdateUserProfile(std::optional<std::string> displayNameValue,
                                         std::optional<std::string> photoUrl) const;
    bool IsConnectedTo(ILoginProvider& provider) const;
    bool Equals(const FirebaseAccount& other) const { return m_AccountManager.get() == other.m_AccountManager.get(); }
    bool operator==(const FirebaseAccount& other) const { return Equals(other); }
    const Engine::Ref<AccountManager>& accountManager() const { return m_AccountManager; }

private:
    Engine::Ref<AccountUser> user() const;

    Engine::Ref<AccountManager> m_AccountManager;
};

}  // namespace Tarnwick::Core
