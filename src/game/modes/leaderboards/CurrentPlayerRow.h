#pragma once
#include <cstdint>

#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

/// Fills the player's own leaderboard row from the player's current look: the selected portrait, the name, the
/// VIP level and the level. The score is the board's to fill.
template <class Raw>
void FillCurrentPlayerRow(Raw& raw, const PlayerManager& playerManager, const PlayerDetailManager& detailManager,
                          int64_t updateTime) {
    const auto& player = playerManager.data()->raw();
    raw.icon = playerManager.portraitsData()->selectedPortraitId();
    raw.name = detailManager.data()->playerName();
    raw.playerId = player.playerId;
    raw.vipLevel = player.vipData ? player.vipData->level : 0;
    raw.playerLevel = detailManager.data()->levelIndex();
    raw.updateTime = updateTime;
}

}  // namespace Kelvo
