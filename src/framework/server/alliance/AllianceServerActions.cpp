/*
 * Implements the conversion of JSON values to form text and the constructors of the alliance
 * actions that are not templates. Each constructor passes its endpoint to the base class and
 * writes its arguments into the form with Set, turning numbers and booleans into text first.
 */
#include "framework/server/alliance/AllianceServerActions.h"

namespace Tarnwick::Core {

std::string AllianceForm::Text(const Engine::Json& value) {
    switch (value.kind()) {
        case Engine::JsonKind::Null:
            return {};
        case Engine::JsonKind::Bool:
            // Goes through Bool so that true becomes "True"; Dump would give JSON's lower-case
            // "true".
            return Bool(value.AsBool());
        case Engine::JsonKind::String:
            // Taken as is, because Dump would put the text in quotes and escape it.
            return value.AsString();
        default:
            // Numbers, arrays and objects go out as their JSON text, so the number 7 becomes "7".
            return value.Dump();
    }
}

// Only the id goes into the form; the name is kept in the member.
RequestJoinAllianceServerAction::RequestJoinAllianceServerAction(std::string allianceId, std::string name)
    : AllianceServerAction("requestjoinalliance"), allianceName(std::move(name)) {
    Set("allianceId", std::move(allianceId));
}

AddPlayerToAllianceServerAction::AddPlayerToAllianceServerAction(std::string playerId, std::string allianceId,
                                                                 bool isJoinRequest)
    : AllianceServerAction("addplayertoalliance") {
    Set("playerId", std::move(playerId));
    Set("allianceId", std::move(allianceId));
    // Sent for false as well, as "False", so the field is in the form either way.
    Set("isJoinRequest", AllianceForm::Bool(isJoinRequest));
}

DeclineJoinAllianceRequestServerAction::DeclineJoinAllianceRequestServerAction(std::string playerId,
                                                                               std::string allianceId)
    : AllianceServerAction("declinejoinalliancerequest") {
    Set("playerId", std::move(playerId));
    Set("allianceId", std::move(allianceId));
}

KickPlayerFromAllianceServerAction::KickPlayerFromAllianceServerAction(std::string playerId, std::string allianceId,
                                                                       std::optional<std::string> reason)
    : AllianceServerAction("kickplayerfromalliance") {
    Set("playerId", std::move(playerId));
    Set("allianceId", std::move(allianceId));
    // Without a reason the field is left out of the form; a reason that is present but empty is
    // still sent, as an empty text.
    if (reason) Set("reason", std::move(*reason));
}

LeaveAllianceServerAction::LeaveAllianceServerAction(std::string allianceId) : AllianceServerAction("leavealliance") {
    Set("allianceId", std::move(allianceId));
}

DissoluteAllianceServerAction::DissoluteAllianceServerAction(std::string allianceId)
    : AllianceServerAction("dissolutealliance") {
    Set("allianceId", std::move(allianceId));
}

UpdateAlliancePlayerRankServerAction::UpdateAlliancePlayerRankServerAction(std::string playerId, int32_t rank,
                                                                           std::string allianceId)
    : AllianceServerAction("updateallianceplayerrank") {
    Set("playerId", std::move(playerId));
    Set("allianceId", std::move(allianceId));
    // Sent as given, with no range check here; a rank of 2 becomes "2".
    Set("rank", std::to_string(rank));
}

ClaimAllianceLevelRewardsServerAction::ClaimAllianceLevelRewardsServerAction(std::string allianceId,
                                                                             int32_t allianceLevel)
    : AllianceServerAction("claimalliancelevelrewards") {
    Set("allianceId", std::move(allianceId));
    // The level is sent in decimal, like the other integers of these forms.
    Set("allianceLevel", std::to_string(allianceLevel));
}

}  // namespace Tarnwick::Core
