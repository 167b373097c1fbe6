/*
 * Keeps the map and the player it is given and reads the mission description through the map anew
 * at each call, never storing it.
 */
#include "game/mission/player/PlayerMover.h"

#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(PlayerMover);

void PlayerMover::Construct(Engine::Ref<Map> map, Engine::Ref<PlayerController> player) {
    m_Map = std::move(map);
    m_PlayerController = std::move(player);
}

Engine::Ref<MissionSetting> PlayerMover::missionSetting() const {
    return m_Map ? m_Map->missionSetting() : Engine::Ref<MissionSetting>();
}

}  // namespace Kelvo
