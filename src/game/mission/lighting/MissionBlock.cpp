#include "game/mission/lighting/MissionBlock.h"

#include "engine/scene/GameObject.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(MissionBlock);
KELVO_REGISTER(MissionBlockData);

void MissionBlockData::PrepareMission(MissionSetting& mission) {
    if (blocks.empty()) return;
    Ref<WayPointPath> route = mission.spawnPoints ? mission.spawnPoints->path() : nullptr;
    if (route) {
        route->wayPoints.clear();
        for (const Ref<MissionBlock>& block : blocks)
            if (block && block->path)
                route->wayPoints.insert(route->wayPoints.end(), block->path->wayPoints.begin(),
                                        block->path->wayPoints.end());
        route->UpdateInternalData();
    }
    if (!mission.checkPoints) return;
    mission.checkPoints->checkPoints.clear();
    int32_t offset = 0;
    for (const Ref<MissionBlock>& block : blocks) {
        if (!block) continue;
        for (const Ref<CheckPointBase>& checkPoint : block->checkPoints) {
            if (!checkPoint) continue;
            PathLocation location = checkPoint->pathLocation();
            location.segmentIndex += offset;
            checkPoint->pathLocation(location);
            mission.checkPoints->checkPoints.push_back(checkPoint);
        }
        if (auto inner = block->GetComponentInChildren<CheckPoints>(true); inner && route) inner->wayPointPath(route);
        offset += block->path ? block->path->count() : 0;
    }
}

}  // namespace Kelvo
