#include "framework/server/accounts/providers/AppleLoginProvider.h"

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/Json.h"
#include "engine/data/SecureRandom.h"

namespace Tarnwick::Core {

KELVO_REGISTER(AppleLoginProvider);

namespace {

const char* StateName(IAppleSignIn::CredentialState state) {
    switch (state) {
        case IAppleSignIn::CredentialState::Revoked:
            return "Revoked";
        case IAppleSignIn::CredentialState::Authorized:
            return "Authorized";
        case IAppleSignIn::CredentialState::NotFound:
            return "NotFound";
        case IAppleSignIn::CredentialState::Transferred:
            return "Transferred";
    }
    return "Unknown";
}

}  // namespace

std::string AppleLoginProvider::CalculateNonce() {
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Bytes from 248 up are dropped, so that every character is equally likely.
    constexpr unsigned kLimit = 256 - 256 % kCharacters.size();
    std::string nonce;
    while (nonce.size() < 32)
        for (uint8_t byte : Engine::SecureRandom::Get(32))
            if (byte < kLimit && nonce.size() < 32) nonce += kCharacters[byte % kCharacters.size()];
    return nonce;
}

std::string AppleLoginProvider::ComputeSHA256Hash(const std::string& text) {
    return Engine::Hex::Encode(Engine::Hash::Sha256(Engine::AsBytes(text)));
}

void AppleLoginProvider::Start() {
    Engine::Log::Info("AppleLoginProvider: Init async finished");
    GetStatus();
}

void AppleLoginProvider::GetStatus() {
    const auto id = userId();
    if (!id) return;
    Engine::Weak<AppleLoginProvider> self(this);
    m_AppleAuthManager->GetCredentialState(
        *id,
        [self](IAppleSignIn::CredentialState state) {
            auto provider = self.Lock();
            if (!provider) return;
            if (state == IAppleSignIn::CredentialState::Authorized) provider->m_Authenticated = true;
            Engine::Log::Info("Apple sign in status {}", StateName(state));
        },
        [](const std::string& error) { Engine::Log::Warning("Apple sign in status error {}", error); });
}

Engine::Task<bool> AppleLoginProvider::QuickLoginAsync() {
    LoginRequestCredentials attempt{std::nullopt, CalculateNonce()};
    Engine::Log::Info("#AppleLoginProvider# Apple sign in quick login with nonce ");
    Engine::Completion<bool> done;
    Engine::Weak<AppleLoginProvider> self(this);
    m_AppleAuthManager->QuickLogin(ComputeSHA256Hash(attempt.nonce),
                                   [self, done, attempt](bool success, std::optional<AppleIdCredential> credential,
                                                         const std::string& error) mutable {
                                       auto provider = self.Lock();
                                       if (!success || !provider) {
                                           Engine::Log::Warning("Quick Sign in with Apple failed");
                                           if (!error.empty()) Engine::Log::Warning("Error: {}", error);
                                           done.TryComplete(false);
                                           return;
                                       }
                                       Engine::Log::Info("Sign in with Apple succeeded");
                                       if (!credential || credential->identityToken.empty()) {
                                           done.TryComplete(false);
                                           return;
                                       }
                                       attempt.appleCredentials = std::move(credential);
                                       provider->m_LoginRequestCredentials = std::move(attempt);
                                       done.TryComplete(true);
                                   });
    co_return co_await done.task();
}

Engine::Task<bool> AppleLoginProvider::LoginAsync() {
    if (m_LoginAttemptTask) co_return co_await *m_LoginAttemptTask;
    Engine::Completion<bool> done;
    m_LoginAttemptTask = done.task();
    Engine::Log::Info("#AppleLoginProvider# LoginAsync started");
    co_return co_await RunLogin(done);
}

Engine::Task<bool> AppleLoginProvider::RunLogin(Engine::Completion<bool> done) {
    LoginRequestCredentials attempt{std::nullopt, CalculateNonce()};
    Engine::Log::Info("#AppleLoginProvider# LoginAsync nonce generated");
    Engine::Weak<AppleLoginProvider> self(this);
    m_AppleAuthManager->LoginWithAppleId(
        3, ComputeSHA256Hash(attempt.nonce),
        [self, done, attempt](bool success, std::optional<AppleIdCredential> credential,
                              const std::string& error) mutable {
            auto provider = self.Lock();
            if (!provider) return;
            provider->m_LoginAttemptTask.reset();
            if (!success || !credential) {
                Engine::Log::Warning("#AppleLoginProvider# Sign in with Apple failed {}", Engine::Json(error).Dump());
                done.TryComplete(false);
                return;
            }
            Engine::Log::Warning(" #AppleLoginProvider# Sign in with Apple succeeded ");
            const std::string id = credential->userId;
            attempt.appleCredentials = std::move(credential);
            provider->m_LoginRequestCredentials = std::move(attempt);
            provider->ProcessAuthenticationResult(true, id);
            done.TryComplete(true);
        });
    co_return co_await done.task();
}

void AppleLoginProvider::ProcessAuthenticationResult(bool success, const std::string& id) {
    m_Authenticated = success;
    if (!success) return;
    StoreEntry(id);
    RaiseLogged(id);
}

void AppleLoginProvider::Logout() {
    if (isLogged()) RemoveEntry();
}

Engine::Task<Engine::Ref<AccountCredential>> AppleLoginProvider::GenerateFirebaseCredentialAsync() {
    Engine::Log::Info("#AppleLoginProvider# GenerateFirebaseCredentialAsync start empty credentials:{}",
                      m_LoginRequestCredentials ? "False" : "True");
    GetStatus();
    if (!m_LoginRequestCredentials && !co_await QuickLoginAsync()) co_await LoginAsync();
    // One sign-in serves one credential: the next call signs in again.
    auto attempt = std::exchange(m_LoginRequestCredentials, std::nullopt);
    if (!attempt || !attempt->appleCredentials || attempt->appleCredentials->identityToken.empty()) {
        Engine::Log::Warning("#AppleLoginProvider# Error: no Apple credentials to build the account credential from");
        co_return Engine::Ref<AccountCredential>();
    }
    Engine::Log::Info("#AppleLoginProvider# Apple sign get firebase credentials from nonce ");
    auto credential =
        Engine::New<AccountCredential>(providerId(), attempt->appleCredentials->identityToken, attempt->nonce);
    Engine::Log::Info("#AppleLoginProvider# GenerateFirebaseCredentialAsync end");
    co_return credential;
}

}  // namespace Tarnwick::Core
