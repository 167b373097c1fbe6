#include "game/mission/enemies/SpawnPoints.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mission/enemies/spawning/SpawnPointContinuous.h"
#include "game/mission/enemies/spawning/SpawnPointPreload.h"
#include "game/mission/enemies/spawning/SpawnPointRegenerative.h"
#include "game/mission/enemies/spawning/SpawnPointVersusMinigame.h"

namespace Kelvo {

KELVO_REGISTER(SpawnPoints);

void SpawnPoints::Load() {
    m_SpawnPointsAll.clear();
    for (auto& point : GetComponentsInChildren<SpawnPointBase>(false)) {
        point->Load();
        m_SpawnPointsAll.push_back(point);
    }
    // Wave points order by their place on the path and the other kinds by name, so the order need not be
    // transitive across kinds, which a library sort may not be given. An insertion sort stays within the list
    // whatever the comparisons say; a mission has a few dozen points at most.
    auto& points = m_SpawnPointsAll;
    for (size_t i = 1; i < points.size(); ++i)
        for (size_t j = i; j > 0 && points[j]->CompareTo(*points[j - 1]) < 0; --j) std::swap(points[j], points[j - 1]);
}

void SpawnPoints::UpdateInternalData() {
    for (auto& point : m_SpawnPointsAll)
        if (point) point->Load();
}

void SpawnPoints::Replace(std::vector<Engine::Ref<SpawnPointBase>> points) {
    m_SpawnPointsAll = std::move(points);
    UpdateInternalData();
}

const Engine::Ref<WayPointPath>& SpawnPoints::wayPointPath() const {
    if (!m_PointPath)
        if (auto* parent = transform().parent()) {
            auto& owner = parent->gameObject();
            m_PointPath = owner.GetComponent<WayPointPath>();
            if (!m_PointPath) m_PointPath = owner.GetComponentInChildren<WayPointPath>(false);
        }
    return m_PointPath;
}

int32_t SpawnPoints::GetEstimatedTotalEnemyCount() const {
    int32_t total = 0;
    for (const auto& point : m_SpawnPointsAll) {
        if (!point) continue;
        // These have no fixed number of enemies.
        if (point.Is<SpawnPointContinuous>() || point.Is<SpawnPointRegenerative>() ||
            point.Is<SpawnPointVersusMinigame>())
            continue;
        if (point.Is<SpawnPointPreload>() || point.Is<SpawnPoint>()) {
            total += point->GetEstimatedEnemyCount();
            continue;
        }
        Engine::Log::Error("Unknown spawn point type: {}", point->GetType().name);
    }
    return total;
}

}  // namespace Kelvo
