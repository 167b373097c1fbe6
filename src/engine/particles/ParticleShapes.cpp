/*
 * Picks where a particle starts and which way it flies for each emission shape. Sample gets a raw
 * point from SampleRaw, which passes mesh surfaces on to SampleMesh, then mixes in a random
 * direction and applies the shape's placement. SetMesh must have seen the same triangles the shape
 * holds, because the area table is indexed by triangle.
 */
#include "engine/particles/ParticleShapes.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystemDefinition.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParticleShapes::SetMesh(const std::vector<Vector3>& triangles) {
    m_RunningAreas.clear();
    float total = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Areas are stored as running sums: triangles of area 1 and 3 give 1 and 4, so a pick of
        // 2.5 lands on the second.
        total += glm::length(glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i])) * 0.5f;
        m_RunningAreas.push_back(total);
    }
}

ShapePoint ParticleShapes::Sample(const ShapeModule& shape, Random& random) const {
    ShapePoint point = shape.enabled ? SampleRaw(shape, random) : ShapePoint{};
    if (shape.randomDirection > 0) {
        Vector3 mixed = point.direction + (random.onUnitSphere() - point.direction) * shape.randomDirection;
        float length = glm::length(mixed);
        // Nearly opposite directions can cancel out when mixed, and a vector that short cannot be
        // normalized.
        point.direction = length > 1e-6f ? mixed / length : random.onUnitSphere();
    }
    Quaternion turn = Quaternions::Euler(shape.rotation);
    // Scale comes first, then rotation, then the offset. The direction is only turned, so scale
    // does not change its length.
    point.position = shape.position + turn * (point.position * shape.scale);
    point.direction = turn * point.direction;
    return point;
}

ShapePoint ParticleShapes::SampleRaw(const ShapeModule& shape, Random& random) const {
    ShapePoint point;
    switch (shape.type) {
        case ShapeType::Point:
            point.direction = random.onUnitSphere();
            break;
        case ShapeType::Sphere:
        case ShapeType::Hemisphere: {
            Vector3 out = random.onUnitSphere();
            // The hemisphere opens towards +z, the way a cone points.
            if (shape.type == ShapeType::Hemisphere) out.z = std::abs(out.z);
            // The cube root spreads points evenly through the volume: a value of 0.125 gives half
            // the radius, and that inner ball holds an eighth of the volume.
            float distance = shape.shell ? shape.radius : shape.radius * std::cbrt(random.value());
            point = {out * distance, out};
            break;
        }
        case ShapeType::Cone: {
            Vector2 disc = random.insideUnitCircle();
            if (shape.shell && glm::length(disc) > 1e-6f) disc = glm::normalize(disc);
            float spread = std::tan(glm::radians(shape.angle));
            point.position = Vector3(disc * shape.radius, 0);
            // The lean grows with the distance from the axis: straight along +z at the centre, the
            // full angle at the rim.
            point.direction = glm::normalize(Vector3(disc * spread, 1));
            break;
        }
        case ShapeType::Box: {
            Vector3 half = shape.boxSize * 0.5f;
            point.position = {random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                              random.Range(-half.z, half.z)};
            point.direction = {0, 0, 1};
            break;
        }
        case ShapeType::Mesh:
            point = SampleMesh(shape, random);
            break;
    }
    return point;
}

ShapePoint ParticleShapes::SampleMesh(const ShapeModule& shape, Random& random) const {
    if (m_RunningAreas.empty() || m_RunningAreas.back() <= 0) return {};
    float pick = random.value() * m_RunningAreas.back();
    size_t triangle = static_cast<size_t>(std::lower_bound(m_RunningAreas.begin(), m_RunningAreas.end(), pick) -
                                          m_RunningAreas.begin());
    triangle = std::min(triangle, m_RunningAreas.size() - 1);
    if (triangle * 3 + 2 >= shape.meshTriangles.size()) return {};
    const Vector3& a = shape.meshTriangles[triangle * 3];
    const Vector3& b = shape.meshTriangles[triangle * 3 + 1];
    const Vector3& c = shape.meshTriangles[triangle * 3 + 2];
    float u = random.value(), v = random.value();
    // Folds the far half of the parallelogram back into the triangle: 0.8 and 0.7 become 0.2 and
    // 0.3.
    if (u + v > 1) {
        u = 1 - u;
        v = 1 - v;
    }
    Vector3 normal = glm::cross(b - a, c - a);
    float length = glm::length(normal);
    return {a + (b - a) * u + (c - a) * v, length > 0 ? normal / length : Vector3(0, 1, 0)};
}

}  // namespace Engine
