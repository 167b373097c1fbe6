#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/platform/Heap.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"

namespace Engine {

namespace {
struct SceneList {
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> active;
    Ref<Scene> keptAcrossLoads;
    std::function<void()> releaseAssets;
    bool focused = true;
    /// Counts `UnloadAll`s: a load begun before one belongs to a game that has ended.
    int generation = 0;
};

SceneList& TheScenes() {
    static SceneList scenes;
    return scenes;
}

std::vector<std::function<int()>>& ContentCaches() {
    static std::vector<std::function<int()>> caches;
    return caches;
}

/// One pass over every content cache; how many entries went.
int FreeUnusedContent() {
    int freed = SceneFile::FreeUnusedPrefabs() + DefinitionAssets::FreeUnused();
    for (const auto& freeUnused : ContentCaches()) freed += freeUnused();
    return freed;
}

std::string NameOfKey(std::string_view key) {
    const size_t slash = key.rfind('/');
    return std::string(slash == std::string_view::npos ? key : key.substr(slash + 1));
}

/// Every object of a scene that goes is switched off before any is destroyed, so that each may still reach the
/// others in its OnDisable.
void SwitchOffRoots(Scene& scene) {
    for (const Ref<GameObject>& root : std::vector(scene.roots()))
        if (root) root->SetActive(false);
}

/// Scenes going together are all switched off first, and the last loaded goes first: a scene loaded over another
/// may use its services until it goes, in its OnDisable too.
void UnloadTogether(std::vector<Ref<Scene>> scenes) {
    for (const Ref<Scene>& scene : scenes) SwitchOffRoots(*scene);
    for (auto at = scenes.rbegin(); at != scenes.rend(); ++at) SceneManager::Unload(**at);
}

}  // namespace

Scene& SceneManager::active() {
    SceneList& scenes = TheScenes();
    if (!scenes.active) scenes.active = Create("Untitled");
    return *scenes.active;
}

void SceneManager::SetActive(Scene& scene) {
    if (scene.isLoaded()) TheScenes().active = Ref<Scene>(&scene);
}

const std::vector<Ref<Scene>>& SceneManager::loaded() { return TheScenes().loaded; }

Ref<Scene> SceneManager::Find(std::string_view name) {
    for (const Ref<Scene>& scene : TheScenes().loaded)
        if (scene->name() == name || scene->key() == name) return scene;
    return {};
}

Ref<Scene> SceneManager::Create(std::string name) {
    Ref<Scene> scene = New<Scene>(std::move(name));
    scene->SetContainer(Container::project().CreateChild());
    TheScenes().loaded.push_back(scene);
    scene->MarkLoaded();
    return scene;
}

Ref<Scene> SceneManager::Load(std::string_view key, LoadSceneMode mode) {
    std::vector<Ref<GameObject>> roots;
    try {
        roots = SceneFile::Read(key);
    } catch (const std::exception& error) {
        Log::Error("#Scene# {}", error.what());
        return {};
    }
    return Replace(mode, key, std::move(roots));
}

Task<Ref<Scene>> SceneManager::LoadAsync(std::string key, LoadSceneMode mode, std::function<void(float)> progress) {
    if (progress) progress(0);
    const int generation = TheScenes().generation;
    co_await Wait::NextFrame();
    // The game that asked for the scene ended meanwhile; opening it would inject it into the next one.
    if (TheScenes().generation != generation) throw TaskCanceled();
    // A fault of the file ends the task with it, for the caller to show.
    std::vector<Ref<GameObject>> roots = SceneFile::Read(key);
    if (progress) progress(0.9f);
    Ref<Scene> scene = Replace(mode, key, std::move(roots));
    if (progress) progress(1);
    co_return scene;
}

Ref<Scene> SceneManager::Replace(LoadSceneMode mode, std::string_view key, std::vector<Ref<GameObject>> roots) {
    if (mode == LoadSceneMode::Single) {
        std::vector<Ref<Scene>> going;
        for (const Ref<Scene>& scene : TheScenes().loaded)
            if (scene != TheScenes().keptAcrossLoads) going.push_back(scene);
        UnloadTogether(std::move(going));
        FreeUnusedAssets();
    }
    return Open(key, std::move(roots));
}

Ref<Scene> SceneManager::Open(std::string_view key, std::vector<Ref<GameObject>> roots) {
    SceneList& scenes = TheScenes();
    Ref<Scene> scene = New<Scene>(NameOfKey(key), std::string(key));
    Ref<Container> container = Container::project().CreateChild();
    scene->SetContainer(container);
    for (const Ref<GameObject>& root : roots) scene->AddRoot(*root);
    Installing.Raise(*scene, *container);
    std::vector<Ref<Object>> components;
    for (const Ref<GameObject>& root : roots)
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(true))
            components.push_back(component);
    container->InjectEach(components);
    scenes.loaded.push_back(scene);
    if (!scenes.active || scenes.active == scenes.keptAcrossLoads) scenes.active = scene;
    scene->MarkLoaded();
    Time::MarkSceneLoaded();
    Log::Info("#Scene# loaded {}", key);
    Loaded.Raise(*scene);
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    SceneList& scenes = TheScenes();
    Ref<Scene> kept(&scene);
    auto at = std::find(scenes.loaded.begin(), scenes.loaded.end(), kept);
    if (at == scenes.loaded.end()) return;
    scenes.loaded.erase(at);
    SwitchOffRoots(scene);
    scene.DestroyRoots();
    if (scenes.active == kept) scenes.active = scenes.loaded.empty() ? Ref<Scene>() : scenes.loaded.front();
    if (scenes.keptAcrossLoads == kept) scenes.keptAcrossLoads.Reset();
    Log::Info("#Scene# unloaded {}", scene.name());
    Unloaded.Raise(scene);
}

void SceneManager::UnloadAll() {
    ++TheScenes().generation;
    UnloadTogether(TheScenes().loaded);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::Error("#Scene# only a root object outlives its scene, not {}", object.name());
        return;
    }
    SceneList& scenes = TheScenes();
    if (!scenes.keptAcrossLoads) scenes.keptAcrossLoads = Create("DontDestroyOnLoad");
    scenes.keptAcrossLoads->AddRoot(object);
}

void SceneManager::SetUnusedAssetsReleaser(std::function<void()> release) {
    TheScenes().releaseAssets = std::move(release);
}

void SceneManager::AddContentCache(std::function<int()> freeUnused) {
    ContentCaches().push_back(std::move(freeUnused));
}

void SceneManager::FreeUnusedAssets() {
    // A template may hold a definition, a definition a template and either a model: free until none lets go of
    // more.
    while (FreeUnusedContent() > 0) {
    }
    if (TheScenes().releaseAssets) TheScenes().releaseAssets();
    // A fight frees far more than the menus need again; the allocator would keep all of it resident.
    Heap::GiveBackFreePages();
}

void SceneManager::Broadcast(int hook, bool value) {
    for (const Ref<Scene>& scene : std::vector(TheScenes().loaded))
        for (const Ref<GameObject>& root : std::vector(scene->roots()))
            for (const Ref<Component>& component : root->GetComponentsInChildren<Component>())
                if (component->isActiveAndEnabled())
                    component->CallApplicationHook(static_cast<Component::ApplicationHook>(hook), value);
}

void SceneManager::BroadcastFocus(bool focused) {
    TheScenes().focused = focused;
    Broadcast(0, focused);
}

void SceneManager::BroadcastPause(bool paused) { Broadcast(1, paused); }

void SceneManager::BroadcastQuit() {
    if (TheScenes().focused) BroadcastFocus(false);
    Broadcast(2, false);
}

}  // namespace Engine
