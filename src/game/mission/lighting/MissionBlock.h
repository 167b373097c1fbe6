#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/checkpoints/CheckPointBase.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

class MissionSetting;

/// One piece of a route: its own waypoints and checkpoints, numbered from its own first segment.
// TODO(enemies): the block's spawn points join the stitched route once spawn points carry path locations.
class MissionBlock : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionBlock>& type) {
        type.Name("Kelvo::MissionBlock")
            .Base<Engine::Component>()
            .Field("compatibleMissionTypes", &MissionBlock::compatibleMissionTypes)
            .Field("path", &MissionBlock::path)
            .Field("checkPoints", &MissionBlock::checkPoints);
    }
    /// A designers' tag.
    std::vector<std::string> compatibleMissionTypes;
    Engine::Ref<WayPointPath> path;
    std::vector<Engine::Ref<CheckPointBase>> checkPoints;
};

/// Stitches a description's blocks into its one route before the mission starts.
class MissionBlockData : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionBlockData>& type) {
        type.Name("Kelvo::MissionBlockData").Base<Engine::Component>().Field("blocks", &MissionBlockData::blocks);
    }
    /// The description's route takes every block's waypoints in order, and its checkpoint list every block's
    /// checkpoints, their segments counted from the route's start. Nothing without blocks.
    void PrepareMission(MissionSetting& mission);

    /// In route order.
    std::vector<Engine::Ref<MissionBlock>> blocks;
};

}  // namespace Kelvo
