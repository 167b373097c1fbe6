/*
 * Gives the mover its new requested speed and leaves the list in the same trigger.
 */
#include "game/mission/checkpoints/SpeedChangeTrigger.h"

#include "game/mission/player/IPlayerMover.h"

namespace Kelvo {

KELVO_REGISTER(SpeedChangeTrigger);

void SpeedChangeTrigger::OnTriggered() {
    if (auto movable = mover()) movable->requestedSpeed(m_NewPlayerSpeed);
    LeaveList();
}

}  // namespace Kelvo
