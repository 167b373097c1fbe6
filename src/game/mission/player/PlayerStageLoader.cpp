/*
 * Puts the mission's stage model under the player and fills a scene's container with the player's
 * bindings. A listener registered at program start runs the installers found under the roots of a
 * scene being installed. Later, the loader makes the model through the container it is handed, or
 * the project's if it gets none, and releases the asset when destroyed.
 */
#include "game/mission/player/PlayerStageLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionSetting.h"

namespace Kelvo {

KELVO_REGISTER(PlayerStageLoader);
KELVO_REGISTER(PlayerInstaller);
KELVO_REGISTER(PlayerConfigurations);

namespace {

void InstallPlayers(Engine::Scene& scene, Engine::Container& container) {
    for (const Engine::Ref<Engine::GameObject>& root : scene.roots())
        for (const auto& installer : root->GetComponentsInChildren<PlayerInstaller>(true))
            installer->InstallBindings(container);
}

// The call is what matters here: static initialization registers the listener, and the comma only
// gives the constant a value.
const bool g_Listening = (PlayerInstaller::ListenToSceneLoads(), true);

}  // namespace

Engine::Task<> PlayerStageLoader::Load(Engine::Ref<MissionSetting> setting, Engine::Ref<Engine::Container> container,
                                       Engine::Ref<PlayerController> player) {
    if (!setting || !setting->playerSettings || !setting->playerSettings->stageModel.IsValidKey()) co_return;
    m_LoadedAsset = setting->playerSettings->stageModel;
    // A missing model ends the load with its error, which the map's start-up reports.
    auto stage = m_LoadedAsset->Load<Engine::GameObject>();
    if (!stage) throw std::runtime_error("PlayerStageLoader Cannot load the stage model " + m_LoadedAsset->key);
    Engine::Transform* parent = player->orientationParent() ? player->orientationParent().get() : &player->transform();
    m_Stage =
        container ? container->Instantiate(*stage, parent) : Engine::Container::project().Instantiate(*stage, parent);
    // Zeroing the local pose makes the model sit exactly on its parent, whatever offset it was
    // saved with.
    m_Stage->transform().SetLocalPosition({0, 0, 0});
    m_Stage->transform().SetLocalRotation(Engine::Quaternions::identity);
}

void PlayerStageLoader::OnDestroy() {
    if (m_LoadedAsset) m_LoadedAsset->Release<Engine::GameObject>();
}

void PlayerInstaller::ListenToSceneLoads() {
    static bool listening = false;
    // The exchange returns the old value: false on the first call, which goes on to register, and
    // true on later ones.
    if (std::exchange(listening, true)) return;
    static int owner = 0;
    Engine::SceneManager::Installing.Add(&owner, &InstallPlayers);
}

void PlayerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind(Engine::New<AimInputProcessor>());
    if (auto player = GetComponent<PlayerController>()) container.Bind(player);
    m_Container = Engine::Weak<Engine::Container>(&container);
}

}  // namespace Kelvo
