#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/startup/BaseModule.h"
#include "framework/server/consent/GdprConsent.h"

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

/// The social SDK module: it starts the social network's SDK after consent and offers its login.
// TODO(social): start the SDK after consent and log in through it; until then it never reports itself initialised
// and every login fails.
class FacebookProvider : public BaseModule, public IGDPRManager {
public:
    static void Describe(Engine::Type<FacebookProvider>& type) {
        type.Name("Tarnwick::Core::SDKProviders::FacebookProvider").Base<BaseModule>().Interface<IGDPRManager>();
    }
    using LoginCallback = std::function<void(const FacebookLoginResult& result)>;

    void AcceptConsent(Engine::Ref<GdprConsent> /*consent*/) override {}
    void UpdateConsent(Engine::Ref<GdprConsent> /*consent*/) override {}

    virtual bool isInitialized() const { return false; }
    virtual bool isLoggedIn() const { return false; }
    virtual void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, LoginCallback done) {
        done(FacebookLoginResult{"the social SDK is not available", std::nullopt});
    }
    virtual void LogOut() {}
    virtual std::optional<FacebookAccessToken> currentAccessToken() const { return std::nullopt; }
};

}  // namespace Tarnwick::Core::SDKProviders
