/*
 * Declares the concrete collider shapes, which differ in the sizes they hold and how they fill a
 * ColliderDesc. Each overrides the protected Shape hook and inherits creation, syncing and release
 * from Collider. Sizes are changed through the setters, because writing a field alone would leave
 * an existing collider in the world as it was.
 */
#pragma once
#include <vector>

#include "engine/world/physics/Collider.h"

namespace Engine {

/// A box of full extent `size` around the centre.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type) {
        type.Name("Engine::BoxCollider").Base<Collider>().Field("size", &BoxCollider::m_Size);
    }
    const Vector3& size() const { return m_Size; }
    void SetSize(const Vector3& size);

protected:
    void Shape(ColliderDesc& desc) const override;

private:
    Vector3 m_Size{1};
};

// A sphere around the centre. Its radius is in the collider's own space; the transform's scale
// travels separately, in the pose.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type) {
        type.Name("Engine::SphereCollider").Base<Collider>().Field("radius", &SphereCollider::m_Radius);
    }
    float radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    void Shape(ColliderDesc& desc) const override;

private:
    float m_Radius = 0.5f;
};

/// A capsule of full `height` along `direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type) {
        type.Name("Engine::CapsuleCollider")
            .Base<Collider>()
            .Field("radius", &CapsuleCollider::m_Radius)
            .Field("height", &CapsuleCollider::m_Height)
            .Field("direction", &CapsuleCollider::m_Direction);
    }
    float radius() const { return m_Radius; }
    float height() const { return m_Height; }
    // Takes both sizes together, so that changing them costs one rebuild.
    void SetSize(float radius, float height);

protected:
    void Shape(ColliderDesc& desc) const override;

private:
    float m_Radius = 0.5f, m_Height = 2;
    int m_Direction = 1;
};

/// A triangle list in the collider's own space (a mesh's positions and indices).
class MeshCollider : public Collider {
public:
    // The triangles are not described as fields, so both lists stay empty until SetTriangles is
    // called.
    static void Describe(Type<MeshCollider>& type) { type.Name("Engine::MeshCollider").Base<Collider>(); }
    void SetTriangles(std::vector<Vector3> vertices, std::vector<uint32_t> indices);

protected:
    void Shape(ColliderDesc& desc) const override;

private:
    std::vector<Vector3> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace Engine
