#pragma once
#include <optional>

#include "engine/tasks/Completion.h"
#include "framework/server/accounts/LoginProviderBase.h"
#include "framework/server/social/FacebookProvider.h"

namespace Tarnwick::Core {

/// Sign-in with the social network through its SDK, which the social SDK module starts; concurrent sign-ins share
/// one attempt, and the credential is made from the SDK's current access token.
class FacebookLoginProvider : public LoginProviderBase {
public:
    static void Describe(Engine::Type<FacebookLoginProvider>& type) {
        type.Name("Tarnwick::Core::FacebookLoginProvider").Base<LoginProviderBase>();
    }
    static constexpr const char* kProviderId = "facebook.kelvo";

    void Construct(Engine::Ref<SDKProviders::FacebookProvider> sdk) { m_Sdk = std::move(sdk); }

    std::string providerId() const override { return kProviderId; }
    bool isAuthenticated() override;
    bool IsUserIdSame(const std::optional<std::string>& id) override { return id == userId(); }
    Engine::Task<bool> LoginAsync() override;
    void Logout() override;
    Engine::Task<Engine::Ref<AccountCredential>> GenerateFirebaseCredentialAsync() override;
    /// The SDK's current access token; throws without one.
    std::string accessToken() const;

private:
    Engine::Task<bool> RunLogin(Engine::Completion<bool> done);
    void OnLoginResult(const SDKProviders::FacebookLoginResult& result, Engine::Completion<bool> done);

    Engine::Ref<SDKProviders::FacebookProvider> m_Sdk;
    std::optional<Engine::Task<bool>> m_LoginAttemptTask;
};

}  // namespace Tarnwick::Core
