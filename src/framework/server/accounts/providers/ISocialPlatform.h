#pragma once
#include <functional>
#include <string>

namespace Tarnwick::Core {

/// The engine side of a platform's games service: a local user that authenticates with a callback, and the proof
/// of that sign-in which the account service accepts. Callbacks arrive on the main loop.
class ISocialPlatform {
public:
    using AuthenticationCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~ISocialPlatform() = default;
    /// May show the platform's sign-in screen.
    virtual void Authenticate(AuthenticationCallback done) = 0;
    virtual bool authenticated() const = 0;
    /// The local user's id; empty when nobody is signed in.
    virtual std::string localUserId() const = 0;
    /// A fresh one-time proof of the sign-in (a server auth code), signing in again when needed; empty on failure.
    virtual void RequestServerAuthCode(std::function<void(const std::string& code)> done) = 0;
};

/// The Play Games plug-in: a social platform that also signs in without a screen and signs out.
class IPlayGamesPlatform : public ISocialPlatform {
public:
    struct ClientConfiguration {
        bool requestServerAuthCode = true;
        bool forceRefresh = false;
        bool requestIdToken = true;
    };
    /// Sets the plug-in up and makes it the engine's active social platform.
    virtual void Activate(const ClientConfiguration& configuration, bool debugLogs) = 0;
    /// Signs in a player known to the platform on this device, without a screen.
    virtual void AuthenticateSilently(AuthenticationCallback done) = 0;
    virtual void SignOut() = 0;
};

}  // namespace Tarnwick::Core
