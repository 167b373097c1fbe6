#include "game/start/launcher/GameInstaller.h"

#include "engine/inject/Container.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/scene/GameObject.h"
#include "framework/core/startup/CoreManager.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/providers/AppleLoginProvider.h"
#include "framework/server/accounts/providers/FacebookLoginProvider.h"
#include "framework/server/accounts/providers/GameCenterLoginProvider.h"
#include "framework/server/accounts/providers/PlayGamesLoginProvider.h"
#include "game/start/launcher/KelvoCoreManager.h"
#include "game/start/launcher/NetworkPrefabFactory.h"

namespace Kelvo {

KELVO_REGISTER(GameInstaller);

void GameInstaller::InstallBindings(Engine::Container& container) {
    // Added while the scene still sleeps: the scene's injection pass constructs it with the others.
    auto coreManager = AddComponent<KelvoCoreManager>();
    container.BindAs<Tarnwick::Core::ICoreManagerImplementation>(coreManager);
    // The accounts try the providers in this order.
    container.BindAs<Tarnwick::Core::ILoginProvider>(m_FacebookLoginProvider);
    container.BindAs<Tarnwick::Core::ILoginProvider>(m_PlayGamesLoginProvider);
    container.BindAs<Tarnwick::Core::PlayGamesLoginProvider>(m_PlayGamesLoginProvider);
    container.BindAs<Engine::NetworkManager>(m_NetworkManager);
    container.Bind(Engine::New<NetworkPrefabFactory>(Engine::Weak<Engine::Container>(&container)));
    HandToModules(container);
}

void GameInstaller::HandToModules(Engine::Container& container) const {
    // The core manager and the authentication module were made with the program, before this scene; they take the
    // hook and the providers now, long before consent starts the accounts.
    for (const auto& coreManager : container.ResolveAllOf<Tarnwick::Core::CoreManager>())
        container.Inject(*coreManager);
    for (const auto& authentication : container.ResolveAllOf<Tarnwick::Core::Authentication>())
        container.Inject(*authentication);
}

}  // namespace Kelvo
