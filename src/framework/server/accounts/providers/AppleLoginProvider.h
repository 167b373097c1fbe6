#pragma once
#include <optional>

#include "engine/tasks/Completion.h"
#include "framework/server/accounts/LoginProviderBase.h"
#include "framework/server/accounts/providers/IAppleSignIn.h"

namespace Tarnwick::Core {

/// Sign-in with Apple: a quick sign-in with an Apple ID the device already authorised, else the interactive one,
/// each with a fresh one-time nonce of which Apple sees only the digest. A sign-in serves for one credential.
class AppleLoginProvider : public LoginProviderBase {
public:
    static void Describe(Engine::Type<AppleLoginProvider>& type) {
        type.Name("Tarnwick::Core::AppleLoginProvider").Base<LoginProviderBase>();
    }
    static constexpr const char* kProviderId = "apple.kelvo";

    /// The result of one sign-in attempt; the raw nonce lives in memory only and is never logged.
    struct LoginRequestCredentials {
        std::optional<AppleIdCredential> appleCredentials;
        std::string nonce;
    };

    void Construct(Engine::Ref<IAppleSignIn> appleAuthManager) { m_AppleAuthManager = std::move(appleAuthManager); }

    std::string providerId() const override { return kProviderId; }
    bool isAuthenticated() override { return m_Authenticated; }
    bool IsUserIdSame(const std::optional<std::string>& id) override { return id == userId(); }
    /// Concurrent calls share the running attempt.
    Engine::Task<bool> LoginAsync() override;
    /// Forgets the entry; stays signed in with Apple.
    void Logout() override;
    Engine::Task<Engine::Ref<AccountCredential>> GenerateFirebaseCredentialAsync() override;

    /// 32 letters and digits, each drawn uniformly from a cryptographic source.
    static std::string CalculateNonce();
    /// SHA-256 of the UTF-8 text as 64 lowercase hexadecimal digits.
    static std::string ComputeSHA256Hash(const std::string& text);

private:
    void Start() override;
    void Update() override { m_AppleAuthManager->Update(); }
    void GetStatus();
    Engine::Task<bool> QuickLoginAsync();
    Engine::Task<bool> RunLogin(Engine::Completion<bool> done);
    void ProcessAuthenticationResult(bool success, const std::string& id);

    Engine::Ref<IAppleSignIn> m_AppleAuthManager;
    std::optional<LoginRequestCredentials> m_LoginRequestCredentials;
    bool m_Authenticated = false;
    std::optional<Engine::Task<bool>> m_LoginAttemptTask;
};

}  // namespace Tarnwick::Core
