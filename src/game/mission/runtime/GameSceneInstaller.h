#pragma once
#include <vector>

#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
class Scene;
}

namespace Kelvo {

class HudCamera;
class KelvoPool;
class ParticlesSystem;
class PlayerController;
class ZombieSpawner;

/// Fills the game scene's container with the scene's services and objects, so that the map scene's components
/// (mission settings, end conditions, reporters) can be injected with them.
class GameSceneInstaller : public Engine::Component {
public:
    static void Describe(Engine::Type<GameSceneInstaller>& type) {
        type.Name("Kelvo::GameSceneInstaller")
            .Base<Engine::Component>()
            .Field("kelvoPool", &GameSceneInstaller::m_KelvoPool)
            .Field("particlesSystem", &GameSceneInstaller::m_ParticlesSystem)
            .Field("playerController", &GameSceneInstaller::m_PlayerController)
            .Field("hudCamera", &GameSceneInstaller::m_HudCamera)
            .Field("spawner", &GameSceneInstaller::m_Spawner)
            .Field("configurations", &GameSceneInstaller::m_Configurations)
            .Field("services", &GameSceneInstaller::m_Services);
    }
    /// Makes every scene load run the game-scene installers of the loaded scene; once is enough.
    static void ListenToSceneLoads();

    void InstallBindings(Engine::Container& container);

private:
    void OnDestroy() override;

    Engine::Ref<KelvoPool> m_KelvoPool;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Ref<ZombieSpawner> m_Spawner;
    std::vector<Engine::Ref<Engine::DataAsset>> m_Configurations;
    /// Components of the scene that others ask for by their class (input, end screen, overlays).
    std::vector<Engine::Ref<Engine::Component>> m_Services;
    Engine::Weak<Engine::Container> m_Container;
};

/// Makes objects and components of any type through the game scene's container while the mission runs.
class GameFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<GameFactory>& type) { type.Name("Kelvo::GameFactory"); }
    GameFactory() = default;
    explicit GameFactory(Engine::Ref<Engine::Container> container) : m_Container(std::move(container)) {}

    /// A new injected object, with the extra arguments matched by type before the bindings.
    template <class T, class... Extra>
    Engine::Ref<T> Create(const Engine::Ref<Extra>&... extras) {
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            Engine::GameObject* owner = nullptr;
            (FindObject(extras.template As<Engine::Object>(), owner), ...);
            if (!owner) return {};
            return m_Container->template AddComponent<T>(*owner, extras...);
        } else {
            return m_Container->template Create<T>(extras...);
        }
    }

private:
    static void FindObject(const Engine::Ref<Engine::Object>& candidate, Engine::GameObject*& owner);

    Engine::Ref<Engine::Container> m_Container;
};

}  // namespace Kelvo
