#pragma once
#include <optional>
#include <string>

namespace Kelvo::Local {

/// The account service's side of the local world: accounts, the provider identities linked to them and the
/// devices' sign-ins, answered under "accountservice/<call>". A provider identity belongs to one account at most.
namespace AccountService {

/// Error codes the service answers with.
namespace Code {
constexpr int InvalidCredential = 17004;
constexpr int UserNotFound = 17011;
constexpr int ProviderAlreadyLinked = 17015;
constexpr int NoSuchProvider = 17016;
constexpr int CredentialAlreadyInUse = 17025;
}  // namespace Code

/// The key that signs provider identities: derived from the identity key, so that a provider's proof can never
/// pass as an account's identity token.
std::string ProviderKey(const std::string& identityKey);
/// A provider's proof that its player is `userId` there. A provider that signs in with a nonce binds the proof to
/// the digest it was given (SHA-256 of the raw nonce, in lowercase hexadecimal); only that raw nonce then redeems it.
std::string IssueProviderProof(const std::string& identityKey, const std::string& providerId, const std::string& userId,
                               const std::string& nonceDigest = {});
/// The user id at `providerId` that a proof vouches for: none unless it was signed for that provider and, for a
/// proof bound to a nonce, `rawNonce` is the one whose digest it carries.
std::optional<std::string> ProvenUser(const std::string& identityKey, const std::string& providerId,
                                      const std::string& proof, const std::string& rawNonce);

}  // namespace AccountService

}  // namespace Kelvo::Local
