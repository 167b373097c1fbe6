#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "local/phone/accounts/LocalIdentity.h"

namespace Kelvo::Local {

/// A provider's local identities on the phone and the one that the device remembers from the player's choice, kept
/// in a file so that it outlives a restart. Its proofs are signed for the account service with the shared identity
/// key.
class RememberedIdentity {
public:
    RememberedIdentity(std::string providerId, std::vector<LocalIdentity> identities, std::string identityKey,
                       std::filesystem::path stateFile);

    const std::string& providerId() const { return m_ProviderId; }
    const std::vector<LocalIdentity>& identities() const { return m_Identities; }
    /// The remembered identity's user id; empty when there is none.
    const std::string& userId() const { return m_UserId; }
    /// Remembers an identity on offer; false, and the remembered one stays, for any other.
    bool Remember(const std::string& userId);
    void Forget();
    /// The account service's proof that the player is the remembered identity.
    std::string Proof() const;

private:
    void Save() const;

    std::string m_ProviderId;
    std::vector<LocalIdentity> m_Identities;
    std::string m_IdentityKey;
    std::filesystem::path m_StateFile;
    std::string m_UserId;
};

}  // namespace Kelvo::Local
