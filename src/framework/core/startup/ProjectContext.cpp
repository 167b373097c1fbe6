/*
 * Builds the project-wide container in fixed phases: load the configuration, copy its installer
 * objects, run their installers, inject their components, listen for scene loads, then keep the
 * objects across loads. A phase finishes for all objects before the next begins, and an exception
 * ends the start at that point.
 */
#include "framework/core/startup/ProjectContext.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/core/startup/IInstaller.h"
#include "framework/core/startup/ProjectConfiguration.h"

namespace Tarnwick::Core {

namespace {

std::vector<Engine::Ref<Engine::GameObject>> CopyInstallerObjects(const ProjectConfiguration& configuration) {
    std::vector<Engine::Ref<Engine::GameObject>> copies;
    for (const Engine::Ref<Engine::GameObject>& prefab : configuration.installers) {
        // An empty entry stops the start before any installer has run.
        if (!prefab) throw std::runtime_error("the project configuration lists an empty installer object");
        // Installers run on clones, so the objects listed in the configuration are not the ones
        // that get injected.
        copies.push_back(Engine::Clone(*prefab));
    }
    return copies;
}

// Follows the order of the list, so an installer can build on what the objects before it have
// bound.
void RunInstallers(const std::vector<Engine::Ref<Engine::GameObject>>& objects, Engine::Container& container) {
    for (const Engine::Ref<Engine::GameObject>& object : objects)
        for (const Engine::Ref<IInstaller>& installer : object->GetComponentsInChildren<IInstaller>(true))
            installer->InstallBindings(container);
}

void InjectAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, Engine::Container& container) {
    // Collects the components of all objects first, so the container gets them as one batch.
    std::vector<Engine::Ref<Engine::Object>> components;
    for (const Engine::Ref<Engine::GameObject>& object : objects)
        for (const Engine::Ref<Engine::Component>& component : object->GetComponentsInChildren<Engine::Component>(true))
            components.push_back(component.As<Engine::Object>());
    container.InjectEach(components);
}

}  // namespace

std::vector<Engine::Ref<Engine::GameObject>> ProjectContext::Start(std::string_view configurationPath) {
    auto configuration = Engine::DefinitionAssets::Load<ProjectConfiguration>(configurationPath);
    if (!configuration) throw std::runtime_error("no project configuration at " + std::string(configurationPath));
    std::vector<Engine::Ref<Engine::GameObject>> objects = CopyInstallerObjects(*configuration);
    Engine::Container& container = Engine::Container::project();
    RunInstallers(objects, container);
    // All bindings must be in place by now: with objects A and B in the list, a component of A can
    // ask for something that B's installer bound.
    InjectAll(objects, container);
    SceneInstaller::ListenToSceneLoads();
    for (const Engine::Ref<Engine::GameObject>& object : objects) Engine::SceneManager::DontDestroyOnLoad(*object);
    return objects;
}

void ProjectContext::StartProgram(std::string_view configuration) {
    // Cleared before anything binds, so a restart does not mix new bindings with those of the
    // earlier life.
    Engine::Container::project().UnbindAll();
    try {
        Start(configuration);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "starting the project configuration");
    }
}

}  // namespace Tarnwick::Core
