/*
 * Chooses one transform in Construct and places the player on it when SnapToFirstPoint runs.
 */
#include "game/mission/player/movers/StationaryPlayerMover.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(StationaryPlayerMover);

void StationaryPlayerMover::Construct() {
    if (auto setting = missionSetting()) m_PlayerPosition = setting->playerStationaryPosition;
    if (m_PlayerPosition) return;
    // The setting's stationary position wins and the first waypoint is only the fallback; with
    // neither, the reference stays null and SnapToFirstPoint logs an error instead of moving the
    // player.
    if (auto path = m_Map->path(); path && !path->wayPoints.empty()) m_PlayerPosition = path->wayPoints.front();
}

void StationaryPlayerMover::SnapToFirstPoint() {
    if (!m_PlayerPosition) {
        Engine::Log::Error("Cannot set initial player position. No path was found.");
        return;
    }
    m_PlayerController->transform().SetPositionAndRotation(m_PlayerPosition->position(), m_PlayerPosition->rotation());
}

}  // namespace Kelvo
