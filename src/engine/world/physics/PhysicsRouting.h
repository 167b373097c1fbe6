#pragma once
#include "engine/core/Ref.h"

namespace Engine {

class PhysicsWorld;

/// Carries a physics world's contacts and triggers to the components of the objects involved (their
/// `IPhysicsListener`s, and those on the object of the attached `Rigidbody`), and keeps colliders' poses
/// current around each step: transforms are pushed before it, dynamic bodies written back after it.
class PhysicsRouting {
public:
    static void Watch(const Ref<PhysicsWorld>& world);
    /// Pushes every moved collider's pose; the facade's queries and each step do it first.
    static void SyncAll();
};

}  // namespace Engine
