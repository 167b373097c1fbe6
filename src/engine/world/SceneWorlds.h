#pragma once
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class NavCrowd;
class PhysicsWorld;
class Scene;

/// The world-level objects behind a scene's components: the physics world and the navigation crowd its surface
/// made. Every loaded scene puts its colliders into one physics world, as every loaded scene draws into the one
/// render world of `WorldRendering`: a map and the scene that holds its player and enemies are one place. A
/// scene's crowd is let go when it is unloaded, the physics world with the last scene that used it; components
/// keep a reference to what they put into one.
class SceneWorlds {
public:
    /// The physics world of the loaded scenes, the same for the component's scene or any other. It steps in the
    /// frame's Physics phase from its first use on.
    static Ref<PhysicsWorld> PhysicsOf(const Component& component);
    static Ref<PhysicsWorld> PhysicsOf(Scene& scene);
    /// Empty until the scene's navigation surface has loaded its mesh.
    static Ref<NavCrowd> CrowdOf(const Component& component);
    static Ref<NavCrowd> CrowdOf(const Scene& scene);
    /// The crowd a component walks in: its scene's, or, for one of a scene without a surface (a pooled helper of
    /// the game's scene over a map), the active scene's, else the first loaded scene's that has one.
    static Ref<NavCrowd> CrowdFor(const Component& component);
    static void SetCrowd(Scene& scene, Ref<NavCrowd> crowd);
    /// Drops the scene's worlds; unloading does it.
    static void Forget(Scene& scene);
};

}  // namespace Engine
