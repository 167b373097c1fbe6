/*
 * Forbids retreat behind its own place on the path, then leaves the list within the same trigger.
 */
#include "game/mission/checkpoints/NoRetreatPoint.h"

#include "game/mission/player/PathCheckPointRestrictions.h"

namespace Kelvo {

KELVO_REGISTER(NoRetreatPoint);

void NoRetreatPoint::OnTriggered() {
    if (auto blocks = restrictions()) blocks->BlockRetreatBeyondPoint(pathLocation());
    LeaveList();
}

}  // namespace Kelvo
