#include "framework/server/accounts/providers/GameCenterLoginProvider.h"

#include "engine/core/Log.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GameCenterLoginProvider);

Engine::Task<Engine::Ref<AccountCredential>> GameCenterLoginProvider::GenerateFirebaseCredentialAsync() {
    Engine::Log::Info("GameCenterLoginProvider GenerateFirebaseCredentialAsync");
    if (!isAuthenticated() && !co_await LoginAsync()) {
        Engine::Log::Error("GameCenter authentication failed. Firebase credentials cannot be generated.");
        co_return Engine::Ref<AccountCredential>();
    }
    const std::string proof = co_await RequestServerAuthCode();
    if (proof.empty()) co_return Engine::Ref<AccountCredential>();
    co_return Engine::New<AccountCredential>(providerId(), proof);
}

}  // namespace Tarnwick::Core
