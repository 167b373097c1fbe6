/*
 * Creates story triggers by kind and makes the factory available in each scene that holds an
 * installer. A static initializer registers one scene-load handler, which walks the scene's roots
 * and lets each installer bind a factory into the container. That factory later creates triggers
 * through the same container, so they get its dependencies.
 */
#include "game/menu/tutorial/stories/MenuStoryTriggerFactory.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/menu/tutorial/stories/MenuStoryTrigger.h"

namespace Kelvo {

KELVO_REGISTER(MenuStoryTriggerFactory);
KELVO_REGISTER(MenuStoryTriggerInstaller);

namespace {

void InstallFactories(Engine::Scene& scene, Engine::Container& container) {
    for (const Engine::Ref<Engine::GameObject>& root : scene.roots())
        for (const auto& installer : root->GetComponentsInChildren<MenuStoryTriggerInstaller>(true))
            installer->InstallBindings(container);
}

// The comma expression gives the void call a value, so registration runs during static
// initialization without anyone calling it.
const bool g_Listening = (MenuStoryTriggerInstaller::ListenToSceneLoads(), true);

// Each instantiation has the same signature, which lets the table in Create hold plain function
// pointers.
template <class T>
Engine::Ref<MenuStoryTrigger> Make(Engine::Container& container) {
    return container.Create<T>().template As<MenuStoryTrigger>();
}

}  // namespace

Engine::Ref<MenuStoryTrigger> MenuStoryTriggerFactory::Create(std::string_view triggerType) const {
    using Maker = Engine::Ref<MenuStoryTrigger> (*)(Engine::Container&);
    static constexpr std::pair<std::string_view, Maker> kKinds[] = {
        {MenuStoryTriggerFinishedMission::id, &Make<MenuStoryTriggerFinishedMission>},
        {MenuStoryTriggerOpenedMission::id, &Make<MenuStoryTriggerOpenedMission>},
        {MenuStoryTriggerUnlockHero::id, &Make<MenuStoryTriggerUnlockHero>},
    };
    // A factory without a container ends at the error line even for a known kind, because both
    // conditions must hold.
    for (const auto& [kind, make] : kKinds)
        if (kind == triggerType && m_Container) return make(*m_Container);
    Engine::Log::Error("Can not find {}", triggerType);
    return {};
}

void MenuStoryTriggerInstaller::ListenToSceneLoads() {
    static bool listening = false;
    if (std::exchange(listening, true)) return;
    // Only the address matters: it serves as the handler's owner key, and being static it stays
    // valid.
    static int owner = 0;
    Engine::SceneManager::Installing.Add(&owner, &InstallFactories);
}

void MenuStoryTriggerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind(Engine::New<MenuStoryTriggerFactory>(Engine::Ref<Engine::Container>(&container)));
}

}  // namespace Kelvo
