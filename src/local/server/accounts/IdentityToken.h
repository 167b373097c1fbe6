#pragma once
#include <optional>
#include <string>

namespace Kelvo::Local {

/// The account service's identity tokens: an account id signed with a key that the service and the server share,
/// so that the server believes only tokens the service issued.
class IdentityToken {
public:
    static std::string Issue(const std::string& key, const std::string& accountId);
    /// The account id of a token signed with the key; none for anything else.
    static std::optional<std::string> Verify(const std::string& key, const std::string& token);
};

}  // namespace Kelvo::Local
