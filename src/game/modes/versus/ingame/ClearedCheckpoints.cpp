/*
 * Counts how many shown checkpoints in a row, from the route's start, are cleared.
 */
#include "game/modes/versus/ingame/ClearedCheckpoints.h"

#include "game/mission/checkpoints/CheckPointBase.h"
#include "game/mission/checkpoints/CheckPoints.h"

namespace Kelvo::PVP {

int32_t CountClearedCheckpoints(const CheckPoints* route) {
    int32_t cleared = 0;
    if (!route) return cleared;
    for (const auto& checkPoint : route->checkPoints) {
        if (!checkPoint || !checkPoint->showInMissionProgress()) continue;
        // Cleared, cleared, open, cleared gives 2: nothing after a gap counts.
        if (!checkPoint->triggered() || checkPoint->enabled()) break;
        ++cleared;
    }
    return cleared;
}

}  // namespace Kelvo::PVP
