/*
 * Static initialisation hooks a handler to the scene manager's installing event. For a given
 * scene, the handler walks its roots and has each installer found bind a new factory into the
 * container. Creating through that factory logs an error and yields an empty reference.
 */
#include "game/mission/abilities/AbilityFactory.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Kelvo {

KELVO_REGISTER(AbilityFactory);
KELVO_REGISTER(AbilityInstaller);

namespace {

void InstallAbilities(Engine::Scene& scene, Engine::Container& container) {
    for (const Engine::Ref<Engine::GameObject>& root : scene.roots())
        for (const auto& installer : root->GetComponentsInChildren<AbilityInstaller>(true))
            installer->InstallBindings(container);
}

// Exists for its initialiser's side effect: the comma expression subscribes, then yields true.
const bool g_Listening = (AbilityInstaller::ListenToSceneLoads(), true);

}  // namespace

Engine::Ref<AbstractAbility> AbilityFactory::Create(std::string_view abilityType) const {
    Engine::Log::Error("AbilityFactory Can not find {}", abilityType);
    return {};
}

void AbilityInstaller::ListenToSceneLoads() {
    static bool listening = false;
    // The first call gets the old false and subscribes; later ones get true and leave, so the
    // handler is added once.
    if (std::exchange(listening, true)) return;
    static int owner = 0;
    Engine::SceneManager::Installing.Add(&owner, &InstallAbilities);
}

void AbilityInstaller::InstallBindings(Engine::Container& container) {
    container.Bind(Engine::New<AbilityFactory>(Engine::Ref<Engine::Container>(&container)));
}

}  // namespace Kelvo
