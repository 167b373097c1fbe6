/*
 * Joins separately authored route pieces into one mission route. PrepareMission first concatenates
 * the blocks' waypoints into the description's path, then two passes renumber the spawn points and
 * checkpoints and hand them to the mission. Both passes walk the blocks in the same order as the
 * concatenation and keep a running waypoint offset, which is what ties a point's segment index to
 * the joined path.
 */
#include "game/mission/lighting/MissionBlock.h"

#include "engine/scene/GameObject.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/enemies/spawning/ZombiesSubstitutionManager.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(MissionBlock);

void MissionBlock::Describe(Engine::Type<MissionBlock>& type) {
    type.Name("Kelvo::MissionBlock")
        .Base<Engine::Component>()
        .Field("compatibleMissionTypes", &MissionBlock::compatibleMissionTypes)
        .Field("path", &MissionBlock::path)
        .Field("spawnPoints", &MissionBlock::spawnPoints)
        .Field("checkPoints", &MissionBlock::checkPoints);
}
KELVO_REGISTER(MissionBlockData);

// Meant to run once per loaded description: the stitching adds offsets to the blocks' own points
// in place, so a second run would shift them again.
void MissionBlockData::PrepareMission(MissionSetting& mission) {
    if (blocks.empty()) return;
    // The route may be null. The point lists are still stitched then, but the lists nested in the
    // blocks keep the path they have.
    Ref<WayPointPath> route = mission.spawnPoints ? mission.spawnPoints->path() : nullptr;
    if (route) {
        route->wayPoints.clear();
        for (const Ref<MissionBlock>& block : blocks)
            if (block && block->path)
                route->wayPoints.insert(route->wayPoints.end(), block->path->wayPoints.begin(),
                                        block->path->wayPoints.end());
        // Called after the last insert, so that it sees the complete list of waypoints.
        route->UpdateInternalData();
    }
    StitchSpawnPoints(mission, route);
    StitchCheckPoints(mission, route);
}

// A block without a path counts as zero, matching the concatenation, which takes nothing from it;
// later blocks are then not shifted.
int32_t MissionBlockData::WayPointCount(const MissionBlock& block) { return block.path ? block.path->count() : 0; }

void MissionBlockData::StitchSpawnPoints(MissionSetting& mission, const Ref<WayPointPath>& route) const {
    if (!mission.spawnPoints) return;
    std::vector<Ref<SpawnPointBase>> stitched;
    int32_t offset = 0;
    for (const Ref<MissionBlock>& block : blocks) {
        if (!block) continue;
        for (const Ref<SpawnPoint>& point : block->spawnPoints) {
            if (!point) continue;
            // With blocks of 5, 3 and 4 waypoints the offsets are 0, 5 and 8, so segment 1 of the
            // third block becomes 9.
            point->pathLocation.segmentIndex += offset;
            stitched.push_back(point);
        }
        // Advanced only after the block's own points are done, as they are shifted by the blocks
        // before them and not by their own.
        offset += WayPointCount(*block);
        // The nested list must follow the joined route too, because its points' indices now count
        // from that route's start.
        if (auto inner = block->GetComponentInChildren<SpawnPoints>(true); inner && route) inner->wayPointPath(route);
    }
    mission.spawnPoints->Replace(std::move(stitched));
}

void MissionBlockData::StitchCheckPoints(MissionSetting& mission, const Ref<WayPointPath>& route) const {
    if (!mission.checkPoints) return;
    mission.checkPoints->checkPoints.clear();
    int32_t offset = 0;
    for (const Ref<MissionBlock>& block : blocks) {
        if (!block) continue;
        for (const Ref<CheckPointBase>& checkPoint : block->checkPoints) {
            if (!checkPoint) continue;
            // The location is copied, shifted and set back through the setter.
            PathLocation location = checkPoint->pathLocation();
            location.segmentIndex += offset;
            checkPoint->pathLocation(location);
            mission.checkPoints->checkPoints.push_back(checkPoint);
        }
        if (auto inner = block->GetComponentInChildren<CheckPoints>(true); inner && route) inner->wayPointPath(route);
        offset += WayPointCount(*block);
    }
}

}  // namespace Kelvo
