/*
 * Takes over when the first reported initialization of the authentication has failed and repeats
 * it until it succeeds. Early failures are retried quietly; later ones are published as a network
 * error, and the loop then waits for its retry signal.
 */
#include "framework/server/accounts/AuthReconnectManager.h"

#include "engine/tasks/Wait.h"
#include "framework/server/errors/ServerError.h"

namespace Tarnwick::Core {

KELVO_REGISTER(AuthReconnectManager);

void AuthReconnectManager::Construct(Engine::Ref<Authentication> authentication) {
    m_Authentication = std::move(authentication);
    m_Authentication->initializationCompleted.Add(this, &AuthReconnectManager::OnInitializationCompleted);
}

void AuthReconnectManager::OnDestroy() {
    if (m_Authentication)
        m_Authentication->initializationCompleted.Remove(this, &AuthReconnectManager::OnInitializationCompleted);
}

void AuthReconnectManager::OnInitializationCompleted(bool result) {
    // Unsubscribes first, so that completions reported by the repeated attempts don't start a
    // second loop.
    m_Authentication->initializationCompleted.Remove(this, &AuthReconnectManager::OnInitializationCompleted);
    if (!result) CheckInitializationAsync().Forget();
}

Engine::Task<> AuthReconnectManager::CheckInitializationAsync() {
    int retries = 0;
    while (!co_await m_Authentication->InitializeAsync()) {
        if (retries < 3) {
            // The pauses grow from 0.1 to 0.5 and 0.9 seconds. The count then stays at 3, so the
            // fourth and later failures go straight to the error.
            co_await Engine::Wait::RealSeconds((retries * 400 + 100) / 1000.0);
            ++retries;
            continue;
        }
        auto error = Engine::New<ServerNetworkError>(true);
        // Shared with the handler, which holds its own reference to the flag.
        auto tryAgain = std::make_shared<bool>(false);
        error->retried.Add(this, [tryAgain] { *tryAgain = true; });
        eventAggregator().Publish(error);
        while (!*tryAgain) co_await Engine::Wait::RealSeconds(0.1);
        error->retried.RemoveAll(this);
    }
}

}  // namespace Tarnwick::Core
