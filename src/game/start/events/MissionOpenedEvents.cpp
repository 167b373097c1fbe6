/*
 * Words a change of stars as one line of text, for a campaign mission or a daily operation.
 */
#include "game/start/events/MissionOpenedEvents.h"

namespace Kelvo {

std::string NewStarsEarnedEvent::ToString() const {
    const std::string change =
        " changing stars " + std::to_string(beforeMissionStars) + " -> " + std::to_string(afterMissionStars);
    // Zero means no campaign mission: operation 7 going from 1 to 3 gives "Daily operation 7
    // changing stars 1 -> 3".
    if (missionId != 0) return "Mission " + std::to_string(missionId) + change;
    return "Daily operation " + std::to_string(dailyOpId) + change;
}

}  // namespace Kelvo
