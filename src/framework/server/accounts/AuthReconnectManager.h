#pragma once
#include "framework/core/scenes/GameManager.h"
#include "framework/server/accounts/Authentication.h"

namespace Tarnwick::Core {

/// Retries a failed first start of the authentication module: three more times with growing pauses, then once each
/// time the player retries the network error it publishes.
class AuthReconnectManager : public GameManager {
public:
    static void Describe(Engine::Type<AuthReconnectManager>& type) {
        type.Name("Tarnwick::Core::AuthReconnectManager").Base<GameManager>();
    }
    void Construct(Engine::Ref<Authentication> authentication);

private:
    void OnInitializationCompleted(bool result);
    Engine::Task<> CheckInitializationAsync();
    void OnDestroy() override;

    Engine::Ref<Authentication> m_Authentication;
};

}  // namespace Tarnwick::Core
