#pragma once
// Shapes and nearest points of colliders, for the world's source files only.
#include <memory>

#include "engine/physics/PhysicsWorldState.h"

namespace Engine::PhysicsDetail {

/// Builds the Bullet shape of a collider at its pose's scale; a mesh on a dynamic body becomes its convex hull.
std::unique_ptr<btCollisionShape> BuildShape(ColliderRecord& record);
/// The point of one collider's own shape nearest to a world point.
Vector3 ClosestPointOnShape(const ColliderRecord& record, const btTransform& transform, Vector3 point);

}  // namespace Engine::PhysicsDetail
