/*
 * Runs scene loads and unloads as coroutines, one scene after another, and publishes events as
 * they go. A load request passes through LoadScenesInternal, which announces it and awaits the
 * scenes in list order. A switch first turns off and unloads the old scenes, frees unused assets
 * between two short waits, and then takes the same load path. m_Loaded holds what this loader
 * brought in, while lookups ask the engine's scene manager, so a scene loaded elsewhere is found
 * and can be unloaded too.
 */
#include "framework/core/scenes/SceneLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/SceneEvents.h"

namespace Tarnwick::Core {

KELVO_REGISTER(SceneLoader);

namespace {

// Real seconds between the last unload and the freeing of unused assets.
constexpr double kSettleAfterUnload = 0.1;
// Real seconds between that freeing and the end of the destroy step, so a switch starts loading
// only afterwards.
constexpr double kSettleAfterAssets = 0.05;

std::string Quoted(const std::string& name) { return "\"" + (name.empty() ? "empty string" : name) + "\", "; }

}  // namespace

void SceneLoader::Awake() {
    // An aggregator already handed over through Construct is kept; without one the loader makes
    // its own, so later events have somewhere to go.
    if (!m_EventAggregator) m_EventAggregator = Engine::New<EventAggregator>();
}

void SceneLoader::Publish(const Engine::Ref<Engine::Object>& event) const {
    if (m_EventAggregator) m_EventAggregator->Publish(event);
}

std::string SceneLoader::ListText(const std::vector<std::string>& names) {
    if (names.empty()) return "empty";
    std::string text = "scenes: ";
    // Each name brings its own trailing comma, and an empty name stays visible: "a" and "" give
    // scenes: "a", "empty string", with a space at the end.
    for (const std::string& name : names) text += Quoted(name);
    return text;
}

Engine::Ref<Engine::Scene> SceneLoader::FindLoaded(const std::string& sceneName) {
    for (const Engine::Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        if (scene && scene->isLoaded() && (scene->key() == sceneName || scene->name() == sceneName)) return scene;
    return {};
}

Engine::Task<> SceneLoader::LoadScenesAsync(std::vector<std::string> sceneNames) {
    return LoadScenesInternal(std::move(sceneNames));
}

void SceneLoader::LoadScenes(std::vector<std::string> sceneNames) {
    // The names are moved into the coroutine's own parameter, so they outlive this call while the
    // load goes on.
    LoadScenesInternal(std::move(sceneNames)).Forget();
}

Engine::Task<> SceneLoader::SwitchScenes(std::vector<std::string> toUnload, std::vector<std::string> toLoad,
                                         bool switchLastToActive) {
    // The unload is awaited to its end before the first load, so a scene named in both lists is
    // unloaded and then loaded afresh. If a load throws, the active scene is not changed here.
    co_await DestroyScenesAsync(toUnload);
    co_await LoadScenesInternal(toLoad);
    // An empty list names no scene to activate.
    if (switchLastToActive && !toLoad.empty()) SetActive(toLoad.back());
}

Engine::Task<> SceneLoader::DestroySceneAsync(std::string sceneName) {
    co_await DestroySceneInternalAsync(sceneName);
    Engine::SceneManager::FreeUnusedAssets();
}

void SceneLoader::SetActive(const std::string& sceneName) {
    if (Engine::Ref<Engine::Scene> scene = FindLoaded(sceneName)) Engine::SceneManager::SetActive(*scene);
}

Engine::Task<> SceneLoader::LoadScenesInternal(std::vector<std::string> sceneNames) {
    if (sceneNames.empty()) co_return;
    Engine::Log::Info("#SceneLoading# LoadScenesAsync: {}", ListText(sceneNames));
    const size_t count = sceneNames.size();
    Publish(Engine::New<SceneLoadingStartedEvent>(sceneNames.front(), static_cast<int>(count)));
    // Awaiting inside the loop keeps the loads in order, and an exception ends the request with
    // the later scenes not started.
    for (size_t i = 0; i < count; ++i) co_await LoadSceneAsyncInternal(sceneNames[i], i, count);
}

Engine::Task<> SceneLoader::LoadSceneAsyncInternal(std::string sceneName, size_t index, size_t count) {
    // An already loaded scene is no failure: the request goes on with the next name. The scene is
    // not added to m_Loaded, and no progress is reported for it.
    if (FindLoaded(sceneName)) {
        Publish(Engine::New<SceneAlreadyLoadedEvent>(sceneName));
        Engine::Log::Warning("#SceneLoading# Scene {} already loaded", sceneName);
        co_return;
    }
    Engine::Log::Info("#SceneLoading# Scene {} loading started", sceneName);
    Engine::Weak<SceneLoader> self(this);
    // The callback holds the loader weakly, so a report that arrives after the loader is gone does
    // nothing. Progress covers the whole request: the second of two scenes, half loaded, gives (1
    // + 0.5) / 2 = 0.75.
    auto report = [self, sceneName, index, count](float progress) {
        const float whole = (static_cast<float>(index) + progress) / static_cast<float>(count);
        if (Engine::Ref<SceneLoader> loader = self.Lock())
            loader->Publish(Engine::New<SceneLoadProgressEvent>(sceneName, whole));
    };
    Engine::Ref<Engine::Scene> scene;
    try {
        scene = co_await Engine::SceneManager::LoadAsync(sceneName, Engine::LoadSceneMode::Additive, report);
    } catch (const Engine::TaskCanceled&) {
        // Cancellation is passed on without an error log, so this handler has to stay ahead of the
        // general one.
        throw;
    } catch (const std::exception& error) {
        // A scene that did not load is neither kept nor announced; the request fails with it.
        Engine::Log::Error("#SceneLoading# Scene {} failed to load: {}", sceneName, error.what());
        throw;
    }
    m_Loaded.push_back(scene);
    Engine::Log::Info("#SceneLoading# Scene {} loading finished", sceneName);
    Publish(Engine::New<SceneLoadedEvent>(sceneName, scene));
}

void SceneLoader::DeactivateRoots(const std::string& sceneName) {
    Engine::Ref<Engine::Scene> scene = FindLoaded(sceneName);
    if (!scene) return;
    const std::vector<Engine::Ref<Engine::GameObject>> roots = scene->roots();
    for (const Engine::Ref<Engine::GameObject>& root : roots) {
        if (root) {
            root->SetActive(false);
            continue;
        }
        Engine::Log::Error("#SceneLoading# root game object should not be null in scene {}", sceneName);
        std::string listed = roots.empty() ? "empty" : "game objects: ";
        for (const Engine::Ref<Engine::GameObject>& each : roots) listed += Quoted(each ? each->name() : "null");
        Engine::Log::Error("#SceneLoading# list of root objects: {}", listed);
    }
}

Engine::Task<> SceneLoader::DestroyScenesAsync(std::vector<std::string> sceneNames) {
    Engine::Log::Info("#SceneLoading# Disabling root game object in scenes to be destroyed");
    // Every listed scene is switched off before the first is unloaded, so none of them stays
    // active while the others go.
    for (const std::string& name : sceneNames) DeactivateRoots(name);
    Engine::Log::Info("#SceneLoading# DestroyScenesAsync: {}", ListText(sceneNames));
    for (const std::string& name : sceneNames) co_await DestroySceneInternalAsync(name);
    co_await Engine::Wait::RealSeconds(kSettleAfterUnload);
    Engine::Log::Info("#SceneLoading# Unloading assets: ");
    Engine::SceneManager::FreeUnusedAssets();
    co_await Engine::Wait::RealSeconds(kSettleAfterAssets);
}

Engine::Task<> SceneLoader::DestroySceneInternalAsync(std::string sceneName) {
    Engine::Ref<Engine::Scene> scene = FindLoaded(sceneName);
    if (!scene) {
        Engine::Log::Error("#SceneLoading# Cannot unload scene {} - not found or not loaded", sceneName);
        co_return;
    }
    // A scene this loader did not load is unloaded all the same; only the warning differs.
    auto tracked = std::find(m_Loaded.begin(), m_Loaded.end(), scene);
    if (tracked != m_Loaded.end()) {
        Engine::Log::Info("#SceneLoading# Unloading scene {} and removing from loaded list", sceneName);
        m_Loaded.erase(tracked);
    } else {
        Engine::Log::Warning("#SceneLoading# Unloading scene {} that is missing in loaded list", sceneName);
    }
    Engine::SceneManager::Unload(*scene);
    Publish(Engine::New<SceneDestroyedEvent>(sceneName));
}

}  // namespace Tarnwick::Core
