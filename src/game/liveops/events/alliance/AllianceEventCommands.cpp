/*
 * Builds the requests an alliance event sends for points, tier claims and rank claims, each
 * constructor filling the posted fields from its arguments. Only the points command also changes
 * the local alliance record, through Perform.
 */
#include "game/liveops/events/alliance/AllianceEventCommands.h"

#include "game/liveops/events/EventsData.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/competition/EventsAllianceDataRaw.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AddAllianceEventPointsCommand);
KELVO_REGISTER(ClaimAllianceEventTierCommand);
KELVO_REGISTER(ClaimAllianceEventRankCommand);

AddAllianceEventPointsCommand::AddAllianceEventPointsCommand(std::string eventId, int32_t points, std::string ruleId,
                                                             std::string ruleParameters)
    : allianceEventId(std::move(eventId)),
      ruleId(std::move(ruleId)),
      ruleParameters(std::move(ruleParameters)),
      points(points) {
    postData["eventId"] = allianceEventId;
    postData["points"] = CommandText::Int(points);
    // Read through the member because the parameter of the same name was moved from in the
    // initializer list and no longer reliably holds the id.
    postData["ruleId"] = this->ruleId;
}

void AddAllianceEventPointsCommand::Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw&) {
    if (!alliance.allianceEventsData) return;
    // The sum below is taken unsigned since signed overflow is undefined in C++: 2147483647 plus 1
    // becomes -2147483648, while 40 plus 15 is simply 55.
    auto* entry = RegularEvents::EventsData::GetEventAllianceData(alliance.allianceEventsData.get(), allianceEventId);
    // Wrapped as the server's 32-bit total would; an alliance never comes near it.
    entry->pointsTotal =
        static_cast<int32_t>(static_cast<uint32_t>(entry->pointsTotal) + static_cast<uint32_t>(points));
}

ClaimAllianceEventTierCommand::ClaimAllianceEventTierCommand(std::string eventId, int32_t eventTierId)
    : allianceEventId(std::move(eventId)), tierId(eventTierId) {
    postData["eventId"] = allianceEventId;
    postData["eventTierId"] = CommandText::Int(eventTierId);
}

ClaimAllianceEventRankCommand::ClaimAllianceEventRankCommand(std::string eventId, int32_t rankId)
    : allianceEventId(std::move(eventId)) {
    postData["eventId"] = allianceEventId;
    // The rank is kept only in the posted field; unlike the tier claim, no member holds it for a
    // later reader.
    postData["rankId"] = CommandText::Int(rankId);
}

}  // namespace Kelvo::Alliances
