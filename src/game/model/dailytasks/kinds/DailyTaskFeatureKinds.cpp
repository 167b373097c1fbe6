#include "game/model/dailytasks/kinds/DailyTaskFeatureKinds.h"

#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/dailytasks/DailyTaskServices.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskGameModeBase);
KELVO_REGISTER(DailyTaskFinishRaid);
KELVO_REGISTER(DailyTaskWinDarkZone);
KELVO_REGISTER(DailyTaskWinDailyOps);
KELVO_REGISTER(DailyTaskArenaProgress);
KELVO_REGISTER(DailyTaskPowerFight);
KELVO_REGISTER(DailyTaskPlayerVsPlayer);
KELVO_REGISTER(DailyTaskOpenCrate);
KELVO_REGISTER(DailyTaskSpinWheel);
KELVO_REGISTER(DailyTaskAlienGift);

bool DailyTaskGameModeBase::canBeShownToPlayer() const {
    return m_GameModesUnlockManager && !isModeLocked(*m_GameModesUnlockManager);
}

bool DailyTaskFinishRaid::isModeLocked(const GameModesUnlockManager& unlocks) const { return unlocks.isRaidsLocked(); }

bool DailyTaskWinDarkZone::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isDarkZoneLocked();
}

bool DailyTaskWinDailyOps::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isDailyOpsLocked();
}

bool DailyTaskArenaProgress::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isArenaModeLocked();
}

bool DailyTaskPowerFight::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isAllianceLocked();
}

bool DailyTaskPlayerVsPlayer::isModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isMultiplayerLocked();
}

}  // namespace Kelvo
