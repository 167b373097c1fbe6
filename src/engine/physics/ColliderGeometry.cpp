/*
 * Turns collider records into Bullet shapes and finds the nearest point on a collider. Both paths
 * apply the absolute value of the pose's scale to the sizes themselves, and share the capsule
 * helpers, so a query measures the same box, sphere or capsule that was built. Queries go from
 * world space to the collider's unscaled local frame, are solved there by shape kind, and come
 * back through the same transform.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::PhysicsDetail {
namespace {

// A mirrored (negative) scale still has to give positive extents.
Vector3 AbsScale(const Pose& pose) { return glm::abs(pose.scale); }

// The radius grows with the larger of the two scales across the axis, since a capsule's
// cross-section must stay round. With axis 1, scale (2, 3, 1) and size.x 0.5 it is 0.5 * 2 = 1.
float CapsuleRadius(const ColliderRecord& record) {
    const Vector3 scale = AbsScale(record.pose);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != record.axis) across = std::max(across, scale[i]);
    return record.size.x * across;
}

// Half the straight part between the two cap centres. Continuing that example with size.y 2, the
// height is 2 * 3 = 6 and the result 3 - 1 = 2. A capsule shorter than its two caps gets 0 and
// acts as a sphere.
float CapsuleHalfSegment(const ColliderRecord& record) {
    const float height = record.size.y * AbsScale(record.pose)[record.axis];
    return std::max(0.f, height * 0.5f - CapsuleRadius(record));
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ColliderRecord& record) {
    // Bullet takes the length between the cap centres, not the full height, so the caps are left
    // out here.
    const float radius = CapsuleRadius(record), segment = 2 * CapsuleHalfSegment(record);
    if (record.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, segment);
    if (record.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, segment);
    return std::make_unique<btCapsuleShape>(radius, segment);
}

std::unique_ptr<btCollisionShape> BuildMesh(ColliderRecord& record) {
    const btVector3 scale = ToBt(AbsScale(record.pose));
    // Bullet's tree over no triangles, and a hull of no points, read past their ends: nothing is hit instead.
    if (record.vertices.empty() || (!record.IsDynamic() && record.indices.size() < 3))
        return std::make_unique<btEmptyShape>();
    if (record.IsDynamic()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box update, which then runs once for all the points.
        for (Vector3 v : record.vertices) hull->addPoint(ToBt(v), false);
        hull->recalcLocalAabb();
        hull->setLocalScaling(scale);
        return hull;
    }
    // Bullet's triangle shape only points at this data, so the record owns it and must keep it for
    // as long as the shape lives. Building again replaces it, which leaves a shape built earlier
    // from this record unusable.
    record.mesh = std::make_unique<btTriangleMesh>();
    // Indices left over after the last full triangle are ignored, and one beyond the vertices
    // makes at() throw.
    for (size_t i = 0; i + 2 < record.indices.size(); i += 3)
        record.mesh->addTriangle(ToBt(record.vertices.at(record.indices[i])),
                                 ToBt(record.vertices.at(record.indices[i + 1])),
                                 ToBt(record.vertices.at(record.indices[i + 2])));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(record.mesh.get(), true);
    shape->setLocalScaling(scale);
    return shape;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // The clamp keeps the result between the ends, and a segment of no length gives `a` instead of
    // dividing by zero.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f) : 0.f;
    return a + ab * t;
}

// Drops the point onto the triangle's plane and keeps that if it lies within all three edges;
// otherwise the nearest point is on an edge. A triangle of no area has no usable normal and goes
// straight to the edges.
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = glm::cross(b - a, c - a);
    const float area2 = glm::dot(normal, normal);
    if (area2 > 0) {
        // The normal is not unit length, so dividing by its squared length does the normalising
        // without a square root.
        const Vector3 onPlane = p - normal * (glm::dot(p - a, normal) / area2);
        const bool inside = glm::dot(glm::cross(b - a, onPlane - a), normal) >= 0 &&
                            glm::dot(glm::cross(c - b, onPlane - b), normal) >= 0 &&
                            glm::dot(glm::cross(a - c, onPlane - c), normal) >= 0;
        if (inside) return onPlane;
    }
    Vector3 best = ClosestOnSegment(a, b, p);
    for (Vector3 candidate : {ClosestOnSegment(b, c, p), ClosestOnSegment(c, a, p)})
        if (glm::distance(candidate, p) < glm::distance(best, p)) best = candidate;
    return best;
}

// Tests each triangle in turn, so the cost grows with the mesh. The answer is on the surface even
// for a point inside, unlike the solid shapes, which return an inside point unchanged. With no
// triangles the point itself comes back.
Vector3 ClosestOnMesh(const ColliderRecord& record, Vector3 local) {
    Vector3 best = local;
    float bestDistance = std::numeric_limits<float>::max();
    const Vector3 scale = AbsScale(record.pose);
    for (size_t i = 0; i + 2 < record.indices.size(); i += 3) {
        const Vector3 candidate = ClosestOnTriangle(local, record.vertices[record.indices[i]] * scale,
                                                    record.vertices[record.indices[i + 1]] * scale,
                                                    record.vertices[record.indices[i + 2]] * scale);
        if (const float d = glm::distance(candidate, local); d < bestDistance) bestDistance = d, best = candidate;
    }
    return best;
}

Vector3 ClosestInLocal(const ColliderRecord& record, Vector3 local) {
    const Vector3 scale = AbsScale(record.pose);
    switch (record.shapeKind) {
        case ColliderShape::Box: {
            const Vector3 half = record.size * scale * 0.5f;
            return glm::clamp(local, -half, half);
        }
        case ColliderShape::Sphere: {
            const float radius = record.size.x * std::max({scale.x, scale.y, scale.z});
            const float length = glm::length(local);
            // The comparison also covers the centre, where length is 0 and must not be a divisor.
            // With radius 2, (4, 0, 0) moves to (2, 0, 0).
            return length <= radius ? local : local * (radius / length);
        }
        case ColliderShape::Capsule: {
            // The capsule is treated as all points within the radius of its core segment, so the
            // nearest core point acts as a sphere's centre.
            Vector3 tip{0};
            tip[record.axis] = CapsuleHalfSegment(record);
            const Vector3 core = ClosestOnSegment(-tip, tip, local);
            const float radius = CapsuleRadius(record), length = glm::distance(local, core);
            return length <= radius ? local : core + (local - core) * (radius / length);
        }
        case ColliderShape::Mesh:
            return ClosestOnMesh(record, local);
        case ColliderShape::Group:
            break;
    }
    return local;
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(ColliderRecord& record) {
    // Records which scale is baked into the shape built below.
    record.builtScale = record.pose.scale;
    const Vector3 scale = AbsScale(record.pose);
    switch (record.shapeKind) {
        case ColliderShape::Box:
            // Bullet takes half extents, while `size` is the full extent.
            return std::make_unique<btBoxShape>(ToBt(record.size * scale * 0.5f));
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(record.size.x * std::max({scale.x, scale.y, scale.z}));
        case ColliderShape::Capsule:
            return BuildCapsule(record);
        case ColliderShape::Mesh:
            return BuildMesh(record);
        case ColliderShape::Group:
            // A figure's dozen parts move every frame: keeping a tree over them costs more than testing them all.
            return std::make_unique<btCompoundShape>(false);
    }
    return nullptr;
}

// The transform must hold rotation and position only: invXform inverts the rotation by transposing
// it, and the scale is already applied in ClosestInLocal.
Vector3 ClosestPointOnShape(const ColliderRecord& record, const btTransform& transform, Vector3 point) {
    const Vector3 local = FromBt(transform.invXform(ToBt(point)));
    return FromBt(transform(ToBt(ClosestInLocal(record, local))));
}

}  // namespace Engine::PhysicsDetail
