#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Tarnwick::Core {

/// An Apple ID credential as a sign-in returns it: the user id and the identity token's UTF-8 text.
struct AppleIdCredential {
    std::string userId;
    std::string identityToken;
};

/// The Apple sign-in library: quick and interactive sign-in with a nonce's digest, the credential state of a user,
/// and a message scheduler that delivers its callbacks when pumped once a frame.
class IAppleSignIn {
public:
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
    /// A credential on success, else an error text; a success may carry a credential of another kind (none).
    using SignInCallback =
        std::function<void(bool success, std::optional<AppleIdCredential> credential, const std::string& error)>;

    virtual ~IAppleSignIn() = default;
    virtual void QuickLogin(const std::string& nonceDigest, SignInCallback done) = 0;
    /// `options`: 1 asks for the full name, 2 for the e-mail address.
    virtual void LoginWithAppleId(int options, const std::string& nonceDigest, SignInCallback done) = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(CredentialState state)> done,
                                    std::function<void(const std::string& error)> failed) = 0;
    /// Delivers the callbacks that are due.
    virtual void Update() = 0;
};

}  // namespace Tarnwick::Core
