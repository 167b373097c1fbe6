#include "framework/server/accounts/providers/FacebookLoginProvider.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"

namespace Tarnwick::Core {

KELVO_REGISTER(FacebookLoginProvider);

bool FacebookLoginProvider::isAuthenticated() {
    const bool loggedIn = m_Sdk->isLoggedIn();
    Engine::Log::Info("FacebookLoginProvider isAuthenticated {}", loggedIn ? "True" : "False");
    return loggedIn;
}

std::string FacebookLoginProvider::accessToken() const {
    auto token = m_Sdk->currentAccessToken();
    if (!token) throw std::logic_error("the social SDK has no current access token");
    return token->tokenString;
}

Engine::Task<bool> FacebookLoginProvider::LoginAsync() {
    if (m_LoginAttemptTask) co_return co_await *m_LoginAttemptTask;
    Engine::Completion<bool> done;
    m_LoginAttemptTask = done.task();
    co_return co_await RunLogin(done);
}

Engine::Task<bool> FacebookLoginProvider::RunLogin(Engine::Completion<bool> done) {
    while (!m_Sdk->isInitialized()) co_await Engine::Wait::NextFrame();
    Engine::Weak<FacebookLoginProvider> self(this);
    m_Sdk->LogInWithReadPermissions({"public_profile", "email"},
                                    [self, done](const SDKProviders::FacebookLoginResult& result) {
                                        if (auto provider = self.Lock()) provider->OnLoginResult(result, done);
                                    });
    co_return co_await done.task();
}

void FacebookLoginProvider::OnLoginResult(const SDKProviders::FacebookLoginResult& result,
                                          Engine::Completion<bool> done) {
    m_LoginAttemptTask.reset();
    if (!result.error.empty()) {
        Engine::Log::Error("{}", result.error);
        done.TryComplete(false);
        return;
    }
    if (!result.accessToken) {
        Engine::Log::Error("FB access token is null");
        done.TryComplete(false);
        return;
    }
    Engine::Log::Info("FacebookLoginProvider login succeeded");
    const std::string id = result.accessToken->userId;
    StoreEntry(id);
    done.TryComplete(true);
    RaiseLogged(id);
}

void FacebookLoginProvider::Logout() {
    if (!isLogged()) return;
    if (m_Sdk->isLoggedIn()) m_Sdk->LogOut();
    RemoveEntry();
}

Engine::Task<Engine::Ref<AccountCredential>> FacebookLoginProvider::GenerateFirebaseCredentialAsync() {
    if (isAuthenticated()) co_return Engine::New<AccountCredential>(providerId(), accessToken());
    if (co_await LoginAsync()) co_return Engine::New<AccountCredential>(providerId(), accessToken());
    Engine::Log::Error(
        "FacebookLoginProvider Facebook authentication failed. Firebase credentials cannot be generated.");
    co_return Engine::Ref<AccountCredential>();
}

}  // namespace Tarnwick::Core
