#pragma once

#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

/// The player's current look on the leaderboards: the selected portrait, the name and the level; an empty one
/// before the profile is known.
inline PlayerData::LeaderBoardLook CurrentPlayerLook(const PlayerManager& playerManager,
                                                     const PlayerDetailManager* detailManager) {
    PlayerData::LeaderBoardLook look;
    if (!detailManager || !detailManager->data()) return look;
    look.icon = playerManager.portraitsData()->selectedPortraitId();
    look.name = detailManager->data()->playerName();
    look.playerLevel = detailManager->data()->levelIndex();
    return look;
}

}  // namespace Kelvo
