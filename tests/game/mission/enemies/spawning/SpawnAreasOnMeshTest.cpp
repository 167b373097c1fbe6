#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../EnemyFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/SpawnPointArea.h"
#include "game/mission/runtime/MissionSetting.h"

namespace MissionTests {
namespace {

/// Every mission map as the game opens it, with the navigation mesh it bakes (or the bake the build kept), so
/// that each spawn area can be held against the mesh its enemies are placed on.
class SpawnAreasOnMeshTest : public ShippedContentTest {
protected:
    /// The map's objects woken in a scene named by its key, as the bake's file is, and the mesh its surface
    /// baked (or read from the bake the game kept); none when the map has no navigation.
    Ref<Engine::NavMesh> OpenMap(const std::string& key) {
        if (map) Engine::SceneManager::Unload(*map);
        map = Engine::SceneManager::Create(key);
        roots = Engine::SceneFile::Read(key);
        for (const Ref<Engine::GameObject>& root : roots) map->AddRoot(*root);
        for (const Ref<Engine::GameObject>& root : roots)
            if (auto surface = root->GetComponentInChildren<Engine::NavMeshSurface>(true)) return surface->mesh();
        return nullptr;
    }

    /// The points of an area that lie farthest out: a disc's centre and rim, a line's two ends.
    static std::vector<Vector3> Outline(const SpawnPointArea& area) {
        const Vector3 at = area.transform().position();
        if (area.m_Shape == SpawnPointArea::Shape::Linear) return {at, at + area.transform().forward() * area.m_Size};
        std::vector<Vector3> points{at};
        for (int k = 0; k < SpawnPointArea::m_DiskEdgeCount; ++k) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / SpawnPointArea::m_DiskEdgeCount;
            points.push_back(at + Vector3(std::cos(angle), 0, std::sin(angle)) * area.m_Radius);
        }
        return points;
    }

    /// A line for each place of a mission's spawn areas that no enemy could be put on.
    static void FindPlacesOffTheMesh(const std::string& key, const Engine::NavMesh& mesh, const MissionSetting& mission,
                                     std::vector<std::string>& faults) {
        if (!mission.spawnPoints) return;
        for (const auto& area : mission.spawnPoints->GetComponentsInChildren<SpawnPointArea>(true))
            for (const Vector3& point : Outline(*area))
                if (!mesh.SamplePosition(point, ZombieSpawner::kNavMeshSnapDistance, ZombieSpawner::kSpawnAreaMask))
                    faults.push_back(fmt::format("{}, mission {}, spawn point \"{}\": ({:.2f}, {:.2f}) is off the mesh",
                                                 key, mission.missionNumber, area->gameObject().name(), point.x,
                                                 point.z));
    }

    std::vector<Ref<Engine::GameObject>> roots;
    Ref<Engine::Scene> map;
};

TEST_F(SpawnAreasOnMeshTest, EverySpawnAreaOfEveryMissionLiesOnTheNavigationMesh) {
    if (!HasArt()) GTEST_SKIP() << "the build has not made the maps' models";
    std::vector<std::string> faults;
    const auto keys = Engine::ResourceIndex::List("scenes/missions");
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        const Ref<Engine::NavMesh> mesh = OpenMap(key);
        if (!mesh) {
            faults.push_back(key + " has no navigation mesh");
            continue;
        }
        for (const Ref<Engine::GameObject>& root : roots)
            for (const auto& mission : root->GetComponentsInChildren<MissionSetting>(true))
                FindPlacesOffTheMesh(key, *mesh, *mission, faults);
    }
    std::string all;
    for (const std::string& fault : faults) all += fault + "\n";
    EXPECT_TRUE(faults.empty()) << all;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace MissionTests
