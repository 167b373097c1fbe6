#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/core/startup/BaseModule.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/social/IFacebookSdk.h"

namespace Tarnwick::Core::SDKProviders {

/// The social SDK module: it starts the social network's SDK once the player has given consent, switches on its
/// automatic app events, reports app activations, asks once per start for a deferred app link, and offers the
/// SDK's login to the social network's sign-in.
class FacebookProvider : public BaseModule, public IGDPRManager {
public:
    static void Describe(Engine::Type<FacebookProvider>& type) {
        type.Name("Tarnwick::Core::SDKProviders::FacebookProvider").Base<BaseModule>().Interface<IGDPRManager>();
    }
    using LoginCallback = IFacebookSdk::LoginCallback;
    void Construct(Engine::Ref<IFacebookSdk> sdk) { m_Sdk = std::move(sdk); }

    void AcceptConsent(Engine::Ref<GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<GdprConsent> /*consent*/) override {}
    void EnableAutoEvents();
    void HandleInit();
    void HandleDeferredAppLinkData(const FacebookAppLinkResult& result);
    void HandleHideVantor(bool isVantorShown);

    virtual bool isInitialized() const { return m_Sdk && m_Sdk->IsInitialized(); }
    virtual bool isLoggedIn() const { return m_Sdk && m_Sdk->IsLoggedIn(); }
    /// Fails at once, without the SDK, until it has started.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback done);
    virtual void LogOut();
    virtual std::optional<FacebookAccessToken> currentAccessToken() const;
    /// A return from a pause counts as an app activation once the SDK runs.
    void OnApplicationPause(bool paused) override;

private:
    Engine::Ref<IFacebookSdk> m_Sdk;
};

}  // namespace Tarnwick::Core::SDKProviders
