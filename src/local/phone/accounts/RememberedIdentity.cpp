/*
 * Holds the identities on offer and mirrors the chosen user id in a small text file, read at
 * construction and rewritten at each change.
 */
#include "local/phone/accounts/RememberedIdentity.h"

#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "local/server/accounts/AccountService.h"

namespace Kelvo::Local {

RememberedIdentity::RememberedIdentity(std::string providerId, std::vector<LocalIdentity> identities,
                                       std::string identityKey, std::filesystem::path stateFile)
    : m_ProviderId(std::move(providerId)),
      m_Identities(std::move(identities)),
      m_IdentityKey(std::move(identityKey)),
      m_StateFile(std::move(stateFile)) {
    // A missing file leaves the user id empty, which means that none is remembered.
    std::ifstream file(m_StateFile);
    std::getline(file, m_UserId);
}

bool RememberedIdentity::Remember(const std::string& userId) {
    if (!Offers(m_Identities, userId)) return false;
    m_UserId = userId;
    Save();
    return true;
}

void RememberedIdentity::Forget() {
    // The file is emptied, not removed, and the next start reads it as no identity.
    m_UserId.clear();
    Save();
}

std::string RememberedIdentity::Proof() const {
    // No nonce digest is passed here, unlike for the Apple identity token.
    return AccountService::IssueProviderProof(m_IdentityKey, m_ProviderId, m_UserId);
}

void RememberedIdentity::Save() const { Engine::AtomicFile::Write(m_StateFile, m_UserId); }

}  // namespace Kelvo::Local
