/*
 * Each shape writes its sizes into the ColliderDesc that Collider::Create passes to Shape; setters
 * store the new sizes before calling Rebuild, since Shape reads them from the fields.
 */
#include "engine/world/physics/ColliderShapes.h"

#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(BoxCollider);
KELVO_REGISTER(SphereCollider);
KELVO_REGISTER(CapsuleCollider);
KELVO_REGISTER(MeshCollider);

void BoxCollider::SetSize(const Vector3& size) {
    m_Size = size;
    Rebuild();
}

void BoxCollider::Shape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Box;
    desc.size = m_Size;
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    Rebuild();
}

void SphereCollider::Shape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Sphere;
    desc.size = Vector3(m_Radius);
}

void CapsuleCollider::SetSize(float radius, float height) {
    m_Radius = radius;
    m_Height = height;
    Rebuild();
}

void CapsuleCollider::Shape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Capsule;
    // The layout does not turn with the axis: radius 0.5 and height 2 along x still give {0.5, 2,
    // 0.5}, with axis 0.
    desc.size = {m_Radius, m_Height, m_Radius};
    // A direction outside 0 to 2 falls back to y, so 3 gives axis 1.
    desc.axis = m_Direction >= 0 && m_Direction <= 2 ? m_Direction : 1;
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    Rebuild();
}

void MeshCollider::Shape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Mesh;
    desc.vertices = m_Vertices;
    desc.indices = m_Indices;
}

}  // namespace Engine
