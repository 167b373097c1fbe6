/*
 * Fills the forms of the event and power fight commands. Some arguments are also kept as fields,
 * so that code holding the command can read them without parsing the form; ruleParameters and
 * isReachingHighestTier exist only as such fields.
 */
#include "game/start/server/commands/events/EventCommands.h"

#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(AddEventPointsCommand);
KELVO_REGISTER(ClaimEventRankCommand);
KELVO_REGISTER(ClaimEventTierCommand);
KELVO_REGISTER(AddPointsToPowerFightPoolCommand);
KELVO_REGISTER(SetMissedSubmissionShown);

AddEventPointsCommand::AddEventPointsCommand(std::string eventId, int32_t points, std::string ruleId,
                                             std::string ruleParameters)
    : eventId(std::move(eventId)),
      ruleId(std::move(ruleId)),
      ruleParameters(std::move(ruleParameters)),
      points(points) {
    // The parameters hide the members of the same name and have been moved from by now, so
    // `this->` is needed: plain `eventId` could post an empty text.
    postData["eventId"] = this->eventId;
    postData["points"] = CommandText::Int(points);
    postData["ruleId"] = this->ruleId;
}

ClaimEventRankCommand::ClaimEventRankCommand(const std::string& eventId, const std::string& rankId) {
    postData["eventId"] = eventId;
    postData["rankId"] = rankId;
}

ClaimEventTierCommand::ClaimEventTierCommand(const std::string& eventId, const std::string& eventTierId,
                                             bool reachingHighestTier)
    : isReachingHighestTier(reachingHighestTier) {
    // Only the two ids are posted; whether the highest tier is reached stays on the command.
    postData["eventId"] = eventId;
    postData["eventTierId"] = eventTierId;
}

AddPointsToPowerFightPoolCommand::AddPointsToPowerFightPoolCommand(int32_t points) : points(points) {
    postData["points"] = CommandText::Int(points);
}

}  // namespace Kelvo
