#include "engine/world/SceneWorlds.h"

#include <algorithm>
#include <unordered_map>

#include "engine/inject/Container.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

struct Worlds {
    bool usesPhysics = false;
    Ref<NavCrowd> crowd;
};

/// Listens to the scene manager for the whole program, so that an unloaded scene's worlds go with it and a
/// loading scene's container can hand out its physics world.
class SceneWorldsListener : public Object {
public:
    SceneWorldsListener() {
        SceneManager::Unloaded.Add(this, [](Scene& scene) { SceneWorlds::Forget(scene); });
        SceneManager::Installing.Add(
            this, [](Scene& scene, Container& container) { container.Bind(SceneWorlds::PhysicsOf(scene)); });
    }
};

std::unordered_map<const Scene*, Worlds>& Table() {
    static std::unordered_map<const Scene*, Worlds> table;
    static Ref<SceneWorldsListener> listener = New<SceneWorldsListener>();
    return table;
}

/// The one physics world of the loaded scenes. A mission's map and the game scene that holds its player, enemies
/// and pools are one street: a blast, a shot or a falling body must meet what either scene put there.
Ref<PhysicsWorld>& SharedPhysics() {
    static Ref<PhysicsWorld> world;
    return world;
}

Scene& SceneOf(const Component& component) {
    Scene* scene = component.gameObject().scene();
    return scene ? *scene : SceneManager::active();
}

}  // namespace

Ref<PhysicsWorld> SceneWorlds::PhysicsOf(const Component& component) { return PhysicsOf(SceneOf(component)); }

Ref<PhysicsWorld> SceneWorlds::PhysicsOf(Scene& scene) {
    Table()[&scene].usesPhysics = true;
    Ref<PhysicsWorld>& world = SharedPhysics();
    if (!world) {
        world = New<PhysicsWorld>();
        world->JoinFrame();
    }
    return world;
}

Ref<NavCrowd> SceneWorlds::CrowdOf(const Component& component) { return CrowdOf(SceneOf(component)); }

Ref<NavCrowd> SceneWorlds::CrowdFor(const Component& component) {
    if (auto own = CrowdOf(component)) return own;
    if (auto active = CrowdOf(SceneManager::active())) return active;
    for (const auto& scene : SceneManager::loaded())
        if (auto crowd = scene ? CrowdOf(*scene) : Ref<NavCrowd>()) return crowd;
    return {};
}

Ref<NavCrowd> SceneWorlds::CrowdOf(const Scene& scene) {
    auto found = Table().find(&scene);
    return found == Table().end() ? Ref<NavCrowd>() : found->second.crowd;
}

void SceneWorlds::SetCrowd(Scene& scene, Ref<NavCrowd> crowd) {
    Worlds& worlds = Table()[&scene];
    if (worlds.crowd) worlds.crowd->LeaveFrame();
    worlds.crowd = std::move(crowd);
    if (worlds.crowd) worlds.crowd->JoinFrame();
}

void SceneWorlds::Forget(Scene& scene) {
    auto found = Table().find(&scene);
    if (found == Table().end()) return;
    if (found->second.crowd) found->second.crowd->LeaveFrame();
    Table().erase(found);
    // The world goes with the last scene that used it, so the next first scene starts on an empty one.
    const bool stillUsed =
        std::any_of(Table().begin(), Table().end(), [](const auto& entry) { return entry.second.usesPhysics; });
    if (Ref<PhysicsWorld>& world = SharedPhysics(); world && !stillUsed) {
        world->LeaveFrame();
        world = nullptr;
    }
}

}  // namespace Engine
