#pragma once
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A box of the scene that gives its area to the walkable surface inside it when the navigation mesh is baked:
/// 1 not walkable, 3 an obstacle to climb, say. A box of the flying area (4) instead adds a flying layer over its
/// floor at the bake's flying height, and leaves the ground under it as it was. Boxes are axis-aligned in the
/// world, and are seen by the bake only as objects of their own, not under the surface's.
class NavMeshModifierVolume : public Component {
public:
    static void Describe(Type<NavMeshModifierVolume>& type) {
        type.Name("Engine::NavMeshModifierVolume")
            .Base<Component>()
            .Field("center", &NavMeshModifierVolume::m_Center)
            .Field("size", &NavMeshModifierVolume::m_Size)
            .Field("area", &NavMeshModifierVolume::m_Area);
    }

    void SetSize(const Vector3& size) { m_Size = size; }
    void SetArea(int area) { m_Area = area; }
    int area() const { return m_Area; }
    /// In world space, from the transform's position and scale.
    NavAreaVolume ToVolume() const;

private:
    Vector3 m_Center{0}, m_Size{1};
    int m_Area = NavArea::NotWalkable;
};

}  // namespace Engine
