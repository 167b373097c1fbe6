#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Scene;
class GameObject;
class Container;

/// How a load treats the scenes already there: `Single` replaces them all (for the boot scene), `Additive` loads
/// beside them.
enum class LoadSceneMode : uint8_t { Single, Additive };

/// The loaded scenes, in load order, and the active one, where new objects go. Scenes load from content by resource
/// path ("scenes/menu"): the file is read, a child of the project container is made, `Installing` lets the scene's
/// installers bind, every component is injected in tree order, and only then do the objects wake.
class SceneManager {
public:
    /// The active scene; an empty "Untitled" one is made when none is loaded.
    static Scene& active();
    static void SetActive(Scene& scene);
    static const std::vector<Ref<Scene>>& loaded();
    /// The loaded scene of a name ("battle") or of the key it was loaded by ("scenes/battle").
    static Ref<Scene> Find(std::string_view name);

    /// Loads a scene at once; empty, with the file's error logged, when it cannot be read.
    static Ref<Scene> Load(std::string_view key, LoadSceneMode mode = LoadSceneMode::Additive);
    /// Loads a scene from the next frame on, reporting progress from 0 to 1; the task faults with the file's
    /// error (a `ContentError`) when it cannot be read, and ends as cancelled when `UnloadAll` comes first.
    static Task<Ref<Scene>> LoadAsync(std::string key, LoadSceneMode mode = LoadSceneMode::Additive,
                                      std::function<void(float progress)> progress = {});
    /// A new empty scene, loaded, with a container of its own.
    static Ref<Scene> Create(std::string name);
    /// Destroys the scene's objects at once and drops it from the list.
    static void Unload(Scene& scene);
    /// Unloads every scene and ends the loads in progress; objects kept across loads go too.
    static void UnloadAll();

    /// Keeps a root object when its scene goes, in a scene of its own.
    static void DontDestroyOnLoad(GameObject& object);
    /// Called after the content caches have let go of what nothing uses; other caches free theirs here.
    static void SetUnusedAssetsReleaser(std::function<void()> release);
    /// A cache of loaded content beside the prefab templates and definitions (models, clips, light maps): the
    /// function frees the entries that only the cache holds and says how many it freed. For the whole program.
    static void AddContentCache(std::function<int()> freeUnused);
    /// Frees the prefab templates, definition assets and cached content that nothing holds any more, calls the
    /// releaser, and hands the freed heap back to the system. A `Single` load does it after unloading the scenes
    /// it replaces.
    static void FreeUnusedAssets();

    /// Tells every active component: focus, pause, quit. A quit while the program still has the focus tells
    /// of the focus loss first, as a closing window loses it: code that takes a quit without it for a crash
    /// sees a normal exit.
    static void BroadcastFocus(bool focused);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    /// Before injection: the scene's installers bind into its container.
    static inline Event<Scene&, Container&> Installing;
    static inline Event<Scene&> Loaded;
    static inline Event<Scene&> Unloaded;

private:
    static Ref<Scene> Replace(LoadSceneMode mode, std::string_view key, std::vector<Ref<GameObject>> roots);
    static Ref<Scene> Open(std::string_view key, std::vector<Ref<GameObject>> roots);
    static void Broadcast(int hook, bool value);
};

}  // namespace Engine
