/*
 * Tests whether enemies can walk the paths that a scene's assigners may give them, and reports
 * each failing step as a line of text. `Problems` gathers the assigners, takes one navigation mesh
 * from the scene and hands each path to `CheckPath`, which measures how far the walk between
 * neighbouring waypoints misses its goal. No state is kept between calls.
 */
#include "game/mission/enemies/tasks/EnemyPathCheck.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "game/mission/enemies/tasks/FollowTasks.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

namespace {

using Engine::Ref;

std::vector<Ref<WaypointFollowTaskAssigner>> Assigners(const Engine::Scene& scene) {
    std::vector<Ref<WaypointFollowTaskAssigner>> found;
    for (const Ref<Engine::GameObject>& root : scene.roots())
        for (auto& assigner : root->GetComponentsInChildren<WaypointFollowTaskAssigner>(true))
            found.push_back(std::move(assigner));
    return found;
}

Ref<Engine::NavMesh> MeshOf(const Engine::Scene& scene) {
    // The first root that yields a surface with a mesh decides; a root whose surface has none is
    // passed over. Every path of the scene is then measured on this one mesh.
    for (const Ref<Engine::GameObject>& root : scene.roots())
        if (auto surface = root->GetComponentInChildren<Engine::NavMeshSurface>(true); surface && surface->mesh())
            return surface->mesh();
    return nullptr;
}

/// How far from the goal the walk that the mesh finds from `from` ends; none when it finds no walk at all.
std::optional<float> MissedBy(const Engine::NavMesh& mesh, Engine::Vector3 from, Engine::Vector3 goal) {
    const Engine::NavPath walk = mesh.CalculatePath(from, goal, Engine::NavArea::AllAreas);
    // Kept apart from a long miss so that the report can say so, and because `back()` needs at
    // least one corner.
    if (walk.corners.empty()) return std::nullopt;
    return glm::distance(walk.corners.back(), goal);
}

std::string NameOf(const WayPointPath& path, int index) {
    // The index isn't checked here, so the caller keeps it within the path. An empty slot goes by
    // its number.
    const auto& point = path.wayPoints[static_cast<size_t>(index)];
    return point ? point->gameObject().name() : std::to_string(index);
}

void CheckPath(const std::string& scene, const WayPointPath& path, const Engine::NavMesh& mesh,
               std::vector<std::string>& problems) {
    // Starts at 1 because each step needs the point before it: four waypoints give the steps 0-1,
    // 1-2 and 2-3, and a path of one point or none gives no step.
    for (int i = 1; i < path.count(); ++i) {
        const std::optional<float> missed = MissedBy(mesh, path.Item(i - 1), path.Item(i));
        if (missed && *missed <= EnemyPathCheck::kOnTheMesh) continue;
        problems.push_back(fmt::format("{}: waypoint \"{}\" of the path \"{}\" cannot be reached from \"{}\": {}",
                                       scene, NameOf(path, i), path.gameObject().name(), NameOf(path, i - 1),
                                       missed ? fmt::format("the walk there ends {:.2f} m from it", *missed)
                                              : std::string("no walk leads there")));
    }
}

}  // namespace

bool EnemyPathCheck::HasPaths(const Engine::Scene& scene) { return !Assigners(scene).empty(); }

std::vector<std::string> EnemyPathCheck::Problems(const Engine::Scene& scene) {
    std::vector<std::string> problems;
    const auto assigners = Assigners(scene);
    // Asked before the mesh is looked for, so that a scene without path followers may lack a mesh
    // without a complaint.
    if (assigners.empty()) return problems;
    const Ref<Engine::NavMesh> mesh = MeshOf(scene);
    if (!mesh) {
        problems.push_back(scene.key() + ": enemies follow paths, but the scene has no navigation mesh");
        return problems;
    }
    for (const auto& assigner : assigners)
        for (const Ref<WayPointPath>& path : assigner->paths())
            if (path) CheckPath(scene.key(), *path, *mesh, problems);
    return problems;
}

}  // namespace Kelvo
