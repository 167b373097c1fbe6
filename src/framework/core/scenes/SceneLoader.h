#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"
#include "framework/core/events/EventAggregator.h"

namespace Tarnwick::Core {

/// Loads and unloads the game's scenes by name, always beside the scenes already there, and tells the bus each
/// step: a request starting, its progress, each scene loaded, already there, or gone. A switch unloads one list,
/// frees what nothing uses any more, then loads another. Every step is traced under "#SceneLoading#".
class SceneLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneLoader>& type) {
        type.Name("Tarnwick::Core::SceneLoader").Base<Engine::Component>();
    }
    void Construct(Engine::Ref<EventAggregator> eventAggregator) { m_EventAggregator = std::move(eventAggregator); }

    /// Loads the scenes one after another; fails with the first scene that cannot be read.
    Engine::Task<> LoadScenesAsync(std::vector<std::string> sceneNames);
    /// Starts the load and returns; a failure is logged.
    void LoadScenes(std::vector<std::string> sceneNames);
    Engine::Task<> SwitchScenes(std::vector<std::string> toUnload, std::vector<std::string> toLoad,
                                bool switchLastToActive = false);
    Engine::Task<> DestroySceneAsync(std::string sceneName);
    /// Makes a loaded scene the active one; nothing for a name that is not loaded.
    void SetActive(const std::string& sceneName);

    /// Scenes this loader has loaded and not unloaded, in load order.
    const std::vector<Engine::Ref<Engine::Scene>>& loaded() const { return m_Loaded; }

    /// A loaded scene by its key or its name.
    static Engine::Ref<Engine::Scene> FindLoaded(const std::string& sceneName);
    /// "null"-free log texts of a list of names: "empty", or "scenes: \"a\", \"b\", ".
    static std::string ListText(const std::vector<std::string>& names);

private:
    void Awake() override;
    Engine::Task<> LoadScenesInternal(std::vector<std::string> sceneNames);
    Engine::Task<> LoadSceneAsyncInternal(std::string sceneName, size_t index, size_t count);
    Engine::Task<> DestroyScenesAsync(std::vector<std::string> sceneNames);
    Engine::Task<> DestroySceneInternalAsync(std::string sceneName);
    void DeactivateRoots(const std::string& sceneName);
    void Publish(const Engine::Ref<Engine::Object>& event) const;

    Engine::Ref<EventAggregator> m_EventAggregator;
    std::vector<Engine::Ref<Engine::Scene>> m_Loaded;
};

}  // namespace Tarnwick::Core
