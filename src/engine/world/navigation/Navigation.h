#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/navigation/NavTypes.h"

namespace Engine {

class NavMesh;

/// Queries of the navigation mesh that the loaded scenes walk on, for code that has no agent of its own: the
/// active scene's mesh, or else the first loaded scene that has one.
class Navigation {
public:
    /// The nearest point of the mesh within `maxDistance` in the areas of the mask; none off the mesh.
    static std::optional<NavHit> SamplePosition(const Vector3& point, float maxDistance, uint32_t areaMask);
    /// A path over the areas of the mask; status None and no corners when there is no mesh or no way.
    static NavPath CalculatePath(const Vector3& from, const Vector3& to, uint32_t areaMask);
    /// Empty until a scene's surface has loaded its mesh.
    static Ref<NavMesh> mesh();
};

}  // namespace Engine
