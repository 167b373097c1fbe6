#pragma once
#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Engine {
class NetworkManager;
}

namespace Tarnwick::Core {
class AppleLoginProvider;
class FacebookLoginProvider;
class GameCenterLoginProvider;
class PlayGamesLoginProvider;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The core scene's installer: the core manager's hook, the login providers the accounts sign in with, and the
/// networked objects. The Game Center and Apple providers live in the scene but sign nobody in on this platform.
class GameInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<GameInstaller>& type) {
        type.Name("Kelvo::GameInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>()
            .Field("playGamesLoginProvider", &GameInstaller::m_PlayGamesLoginProvider)
            .Field("gameCenterLoginProvider", &GameInstaller::m_GameCenterLoginProvider)
            .Field("facebookLoginProvider", &GameInstaller::m_FacebookLoginProvider)
            .Field("appleLoginProvider", &GameInstaller::m_AppleLoginProvider)
            .Field("networkManager", &GameInstaller::m_NetworkManager);
    }
    void InstallBindings(Engine::Container& container) override;

private:
    void HandToModules(Engine::Container& container) const;

    Engine::Ref<Tarnwick::Core::PlayGamesLoginProvider> m_PlayGamesLoginProvider;
    Engine::Ref<Tarnwick::Core::GameCenterLoginProvider> m_GameCenterLoginProvider;
    Engine::Ref<Tarnwick::Core::FacebookLoginProvider> m_FacebookLoginProvider;
    Engine::Ref<Tarnwick::Core::AppleLoginProvider> m_AppleLoginProvider;
    Engine::Ref<Engine::NetworkManager> m_NetworkManager;
};

}  // namespace Kelvo
