/*
 * Runs the Play Games sign-in on top of the shared social login. At start it waits for consent,
 * activates the plug-in and only then signs in silently, and the result goes through the base
 * class's ProcessAuthenticationResult, as an interactive login's does. Credentials are made on
 * demand, with a sign-in first if none is active.
 */
#include "framework/server/accounts/providers/PlayGamesLoginProvider.h"

#include "engine/core/Log.h"

namespace Tarnwick::Core {

KELVO_REGISTER(PlayGamesLoginProvider);

void PlayGamesLoginProvider::Construct(Engine::Ref<IGDPRModule> gdprModule, Engine::Ref<IPlayGamesPlatform> playGames) {
    m_GdprModule = gdprModule;
    m_PlayGames = std::move(playGames);
}

Engine::Task<> PlayGamesLoginProvider::SignInSilentlyAfterConsent() {
    auto gdprModule = m_GdprModule.Lock();
    if (!gdprModule) co_return;
    auto consent = gdprModule->WaitForConsent();
    // The strong reference is dropped before the wait, so this suspended task does not itself keep
    // the consent module alive.
    gdprModule.Reset();
    co_await consent;
    m_PlayGames->Activate(IPlayGamesPlatform::ClientConfiguration{}, false);
    SignInSilently();
}

void PlayGamesLoginProvider::SignInSilently() {
    Engine::Weak<PlayGamesLoginProvider> self(this);
    m_PlayGames->AuthenticateSilently([self](bool success, const std::string& /*message*/) {
        if (auto provider = self.Lock()) provider->ProcessAuthenticationResult(success);
    });
}

void PlayGamesLoginProvider::Logout() {
    VantorSocialLoginProvider::Logout();
    m_PlayGames->SignOut();
}

// A failed sign-in and an empty auth code both yield an empty reference, which callers must check
// for.
Engine::Task<Engine::Ref<AccountCredential>> PlayGamesLoginProvider::GenerateFirebaseCredentialAsync() {
    if (!isAuthenticated() && !co_await LoginAsync()) {
        Engine::Log::Error("GPGS authentication failed. Firebase credentials cannot be generated.");
        co_return Engine::Ref<AccountCredential>();
    }
    const std::string code = co_await RequestServerAuthCode();
    if (code.empty()) co_return Engine::Ref<AccountCredential>();
    co_return Engine::New<AccountCredential>(providerId(), code);
}

}  // namespace Tarnwick::Core
