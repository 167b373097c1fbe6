#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Core::SDKProviders {

/// The social network's current access token: its text (a secret) and the player's user id there.
struct FacebookAccessToken {
    std::string tokenString;
    std::string userId;
};

/// What a login with the social network's SDK gave: an error text, or an access token.
struct FacebookLoginResult {
    std::string error;
    std::optional<FacebookAccessToken> accessToken;
};

/// The answer to a deferred-app-link request: an error text, empty on success.
struct FacebookAppLinkResult {
    std::optional<std::string> error;
    std::string url;
};

/// The social network's SDK on the phone: start-up, app events, the deferred app link and the login.
class IFacebookSdk {
public:
    using LoginCallback = std::function<void(const FacebookLoginResult& result)>;

    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// `hideGame` tells when the SDK's own view hides the game (true) or shows it again (false).
    virtual void Init(std::function<void()> completed, std::function<void(bool isGameShown)> hideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void GetAppLink(std::function<void(const FacebookAppLinkResult& result)> done) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback done) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
};

}  // namespace Tarnwick::Core::SDKProviders
