#include "game/mission/runtime/GameSceneInstaller.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/hud/GameEndScreen.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/start/ads/AdBuffFactory.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(GameSceneInstaller);
KELVO_REGISTER(GameFactory);

namespace {

void InstallGameScene(Engine::Scene& scene, Engine::Container& container) {
    for (const Ref<Engine::GameObject>& root : scene.roots())
        for (const Ref<GameSceneInstaller>& installer : root->GetComponentsInChildren<GameSceneInstaller>(true))
            installer->InstallBindings(container);
}

const bool g_Listening = (GameSceneInstaller::ListenToSceneLoads(), true);

}  // namespace

void GameSceneInstaller::ListenToSceneLoads() {
    static bool listening = false;
    if (std::exchange(listening, true)) return;
    static int owner = 0;
    Engine::SceneManager::Installing.Add(&owner, &InstallGameScene);
}

void GameSceneInstaller::InstallBindings(Engine::Container& container) {
    // Before the scene's pools start preloading.
    KelvoPool::Init();
    // The scene's managers (input, time scale, score, effects) are components of the scene and bound with it; the
    // services below (the bullet camera among them) are components that others ask for by their class.
    for (const Ref<Engine::Component>& service : m_Services)
        if (service) container.Bind(service);
    // The player's own installer binds the player with its aim input; the camera and the auto-play that the
    // weapon asks for are found on the player.
    if (m_PlayerController) {
        if (auto camera = m_PlayerController->GetComponentInChildren<GameCamera>(true)) container.Bind(camera);
        if (auto autoPlay = m_PlayerController->GetComponent<AutoPlay>()) container.Bind(autoPlay);
    }
    if (m_HudCamera) container.Bind(m_HudCamera);
    if (m_KelvoPool) container.Bind(m_KelvoPool);
    if (m_ParticlesSystem) container.Bind(m_ParticlesSystem);
    if (m_Spawner) container.Bind(m_Spawner);
    if (m_HelicopterRescueController) container.Bind(m_HelicopterRescueController);
    Ref<Engine::Container> own(&container);
    container.Bind(Engine::New<GameFactory>(own));
    container.Bind(Engine::New<AdBuffFactory>(own));
    for (const Ref<Engine::DataAsset>& configuration : m_Configurations)
        if (configuration) container.BindExactly(configuration.As<Engine::Object>());
    m_Container = Engine::Weak<Engine::Container>(&container);
    Engine::Log::Info("Binding from GameSceneInstaller");
}

void GameSceneInstaller::OnDestroy() {
    if (Ref<Engine::Container> container = m_Container.Lock()) container->UnbindAll();
}

void GameFactory::FindObject(const Ref<Engine::Object>& candidate, Engine::GameObject*& owner) {
    if (owner || !candidate) return;
    if (auto object = candidate.As<Engine::GameObject>()) owner = object.get();
}

}  // namespace Kelvo
