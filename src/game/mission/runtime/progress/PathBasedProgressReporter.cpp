/*
 * Turns the mover's place on the route into a share from 0 to 1. Construct clears the earlier
 * mission's state and waits for the start event; the start handler then collects the checkpoints
 * that count, the mover and the path. Progress is worked out from these at each call and is 0
 * until the mission has started.
 */
#include "game/mission/runtime/progress/PathBasedProgressReporter.h"

#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/runtime/Map.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(MissionProgressReporter);
KELVO_REGISTER(PathBasedProgressReporter);

void PathBasedProgressReporter::Construct(Ref<Map> map, Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    // The mode asset serves mission after mission: what an earlier one left goes first.
    m_MissionStartedEvent.Dispose();
    m_Started = false;
    m_Checkpoints.clear();
    m_Player = {};
    m_Path = {};
    m_CheckpointCount = 0;
    m_Map = std::move(map);
    m_MissionStartedEvent =
        eventAggregator->Subscribe<MissionStartedEvent>(this, &PathBasedProgressReporter::OnMissionStarted);
}

void PathBasedProgressReporter::OnMissionStarted(const Ref<MissionStartedEvent>&) {
    m_MissionStartedEvent.Dispose();
    m_Started = true;
    // The checkpoints keep the order of the description's list, which progress relies on.
    m_Checkpoints.clear();
    const Ref<MissionSetting>& setting = m_Map ? m_Map->missionSetting() : nullptr;
    if (setting && setting->checkPoints)
        for (const Ref<CheckPointBase>& checkPoint : setting->checkPoints->checkPoints)
            if (checkPoint && checkPoint->showInMissionProgress()) m_Checkpoints.push_back(checkPoint);
    m_CheckpointCount = static_cast<int32_t>(m_Checkpoints.size());
    m_Player = m_Map ? m_Map->routeMover() : nullptr;
    m_Path = m_Map ? m_Map->path() : nullptr;
}

// A checkpoint that is triggered but still enabled counts as activated, not yet as completed.
int32_t PathBasedProgressReporter::completedCheckpointsCount() const {
    int32_t count = 0;
    for (const Ref<CheckPointBase>& checkPoint : m_Checkpoints)
        if (checkPoint && checkPoint->triggered() && !checkPoint->enabled()) ++count;
    return count;
}

int32_t PathBasedProgressReporter::activatedCheckpointCount() const {
    int32_t count = 0;
    for (const Ref<CheckPointBase>& checkPoint : m_Checkpoints)
        if (checkPoint && checkPoint->triggered()) ++count;
    return count;
}

float PathBasedProgressReporter::progress() const {
    if (!m_Started) return 0;
    Ref<IPathBasedMover> mover = m_Player ? m_Player->pathMovement() : nullptr;
    const PathLocation location = mover ? mover->pathLocation() : PathLocation::zero();
    PathLocation from = PathLocation::zero();
    // Until a checkpoint ahead is found, the stretch runs to the end of the path.
    PathLocation to(m_Path ? m_Path->count() : 1, 0);
    int32_t passed = 0;
    for (const Ref<CheckPointBase>& checkPoint : m_Checkpoints) {
        if (!checkPoint) continue;
        // The search stops at the first checkpoint not yet behind the mover, so the list must run
        // in path order. A mover exactly on a checkpoint has not passed it, but has covered its
        // whole stretch, so the bar does not jump there.
        if (checkPoint->pathLocation().CompareTo(location) >= 0) {
            to = checkPoint->pathLocation();
            break;
        }
        from = checkPoint->pathLocation();
        ++passed;
    }
    if (m_CheckpointCount > 0 && passed == m_CheckpointCount) return 1;
    const float base = m_CheckpointCount > 0 ? static_cast<float>(passed) / static_cast<float>(m_CheckpointCount) : 0;
    // Without a path there are no distances to measure, and the bar moves in whole checkpoint
    // steps.
    if (!m_Path) return base;
    const float covered = m_Path->GetDistance(from, location);
    const float span = m_Path->GetDistance(from, to);
    // With 4 checkpoints, 1 passed and half the way to the next covered, this is 0.25 + 0.5 / 4 =
    // 0.375. With none, the whole path is one share.
    return base + covered / SafeDivisor(span) / static_cast<float>(std::max(1, m_CheckpointCount));
}

}  // namespace Kelvo
