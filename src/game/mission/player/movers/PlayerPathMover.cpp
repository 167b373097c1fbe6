/*
 * Drives a waypoint follower for two movers: one bound to the mission's route, and one that walks
 * a path handed to it. The first chooses its path once in Construct, the second takes one with
 * each Preset. Both forward the follower's end of path as their own EndReached event, detaching
 * their handler before they raise it.
 */
#include "game/mission/player/movers/PlayerPathMover.h"

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(PlayerPathOverrideSettings);
KELVO_REGISTER(PlayerPathMover);
KELVO_REGISTER(PlayerWaypointFollow);

void PlayerPathMover::Construct() {
    if (auto orientation = m_PlayerController->orientationParent())
        orientation->SetLocalRotation(Engine::Quaternions::Euler(0, m_AngleToPath, 0));
    m_WaypointFollow->objectToMove = Engine::Ref<Engine::Transform>(&m_PlayerController->transform());
    Engine::Ref<WayPointPath> path = m_Map->path();
    if (auto setting = missionSetting())
        if (auto override = setting->GetComponent<PlayerPathOverrideSettings>()) {
            // The override's path wins whenever the component is present, and its checkpoints are
            // bound to this player.
            path = override->path;
            if (override->checkPoints) override->checkPoints->movable = m_PlayerController;
        }
    // Comes last because the follower must get the path that remains after the override.
    m_WaypointFollow->Initialize(path);
}

bool PlayerPathMover::operateInRealtime() const { return m_WaypointFollow->operateInRealtime; }
void PlayerPathMover::operateInRealtime(bool value) { m_WaypointFollow->operateInRealtime = value; }
float PlayerPathMover::speedBonusMultiplier() const { return m_WaypointFollow->speedBonusMultiplier; }
void PlayerPathMover::speedBonusMultiplier(float value) { m_WaypointFollow->speedBonusMultiplier = value; }

void PlayerPathMover::StartMoving() {
    // Removing before adding keeps one subscription, so repeated starts still report the end once.
    m_WaypointFollow->OnReachedEndOfPath.Remove(this, &PlayerPathMover::OnEnd);
    m_WaypointFollow->OnReachedEndOfPath.Add(this, &PlayerPathMover::OnEnd);
    m_WaypointFollow->ResumeMoving();
}

void PlayerPathMover::StopMoving() {
    m_WaypointFollow->OnReachedEndOfPath.Remove(this, &PlayerPathMover::OnEnd);
    m_WaypointFollow->Pause(false, false);
}

void PlayerPathMover::OnEnd() {
    // Detaching before the raise matters when a listener calls StartMoving: done afterwards, it
    // would strip the subscription just made.
    m_WaypointFollow->OnReachedEndOfPath.Remove(this, &PlayerPathMover::OnEnd);
    m_EndReached.Raise();
}

void PlayerWaypointFollow::Preset(Engine::Ref<WayPointPath> path) {
    // A new path forgets earlier progress, so the next StartMoving begins the path instead of
    // resuming.
    m_MovementWasStarted = false;
    m_WaypointFollow->Initialize(std::move(path));
}

void PlayerWaypointFollow::StartMoving() {
    m_WaypointFollow->OnReachedEndOfPath.Add(this, &PlayerWaypointFollow::OnEnd);
    // The exchange reads the flag and sets it in one step: the first call after Preset starts the
    // path, later calls resume it.
    if (!std::exchange(m_MovementWasStarted, true))
        m_WaypointFollow->StartMoving(false);
    else
        m_WaypointFollow->ResumeMoving();
}

void PlayerWaypointFollow::StopMoving() { m_WaypointFollow->Pause(false, false); }

void PlayerWaypointFollow::OnEnd() {
    m_WaypointFollow->OnReachedEndOfPath.Remove(this, &PlayerWaypointFollow::OnEnd);
    m_EndReached.Raise();
}

}  // namespace Kelvo
