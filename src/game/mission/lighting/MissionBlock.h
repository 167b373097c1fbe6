#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/checkpoints/CheckPointBase.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

class MissionSetting;

/// One piece of a route: its own waypoints, spawn points and checkpoints, numbered from its own first segment.
class MissionBlock : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionBlock>& type);
    /// A designers' tag.
    std::vector<std::string> compatibleMissionTypes;
    Engine::Ref<WayPointPath> path;
    std::vector<Engine::Ref<SpawnPoint>> spawnPoints;
    std::vector<Engine::Ref<CheckPointBase>> checkPoints;
};

/// Stitches a description's blocks into its one route before the mission starts.
class MissionBlockData : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionBlockData>& type) {
        type.Name("Kelvo::MissionBlockData").Base<Engine::Component>().Field("blocks", &MissionBlockData::blocks);
    }
    /// The description's route takes every block's waypoints in order, and its spawn and checkpoint lists every
    /// block's points, their segments counted from the route's start. Nothing without blocks.
    void PrepareMission(MissionSetting& mission);

    /// In route order.
    std::vector<Engine::Ref<MissionBlock>> blocks;

private:
    static int32_t WayPointCount(const MissionBlock& block);
    void StitchSpawnPoints(MissionSetting& mission, const Engine::Ref<WayPointPath>& route) const;
    void StitchCheckPoints(MissionSetting& mission, const Engine::Ref<WayPointPath>& route) const;
};

}  // namespace Kelvo
