#pragma once
#include <vector>

#include "framework/core/events/EventAggregator.h"
#include "game/mission/checkpoints/CheckPointBase.h"
#include "game/mission/player/IPlayerMover.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

class Map;
class MissionStartedEvent;
class WayPointPath;

/// Progress along the route: each checkpoint that the progress counts takes an equal share of the bar, filled by
/// the distance the mover has covered between the checkpoints around it.
class PathBasedProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<PathBasedProgressReporter>& type) {
        type.Name("Kelvo::PathBasedProgressReporter").Base<MissionProgressReporter>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    float progress() const override;
    int32_t checkpointCount() const { return m_CheckpointCount; }
    /// Counted checkpoints that are triggered and done.
    int32_t completedCheckpointsCount() const;
    /// Counted checkpoints that are triggered.
    int32_t activatedCheckpointCount() const;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);

    Engine::Ref<Map> m_Map;
    Engine::Disposable m_MissionStartedEvent;
    std::vector<Engine::Ref<CheckPointBase>> m_Checkpoints;
    Engine::Ref<IMoveOnPath> m_Player;
    Engine::Ref<WayPointPath> m_Path;
    int32_t m_CheckpointCount = 0;
    bool m_Started = false;
};

}  // namespace Kelvo
