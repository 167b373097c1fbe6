/*
 * Answers mesh queries by first finding a mesh through the scenes' crowds, anew on each call, and
 * gives an empty result when there is none.
 */
#include "engine/world/navigation/Navigation.h"

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/SceneWorlds.h"

namespace Engine {

Ref<NavMesh> Navigation::mesh() {
    if (auto crowd = SceneWorlds::CrowdOf(SceneManager::active())) return crowd->mesh();
    // Null entries are passed over. The first crowd found decides, whatever its mesh() returns, so
    // callers still have to test the result.
    for (const auto& scene : SceneManager::loaded())
        if (auto crowd = scene ? SceneWorlds::CrowdOf(*scene) : Ref<NavCrowd>()) return crowd->mesh();
    return {};
}

std::optional<NavHit> Navigation::SamplePosition(const Vector3& point, float maxDistance, uint32_t areaMask) {
    auto found = mesh();
    if (!found) return std::nullopt;
    return found->SamplePosition(point, maxDistance, areaMask);
}

NavPath Navigation::CalculatePath(const Vector3& from, const Vector3& to, uint32_t areaMask) {
    auto found = mesh();
    if (!found) return {};
    return found->CalculatePath(from, to, areaMask);
}

}  // namespace Engine
