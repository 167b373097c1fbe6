#include "game/model/records/core/DatabaseReward.h"
#include "game/model/tables/alliance/AllianceLevelRewards.h"
#include "game/model/tables/alliance/AllianceLevelsConfig.h"
#include "local/server/GameServer.h"
#include "local/server/alliances/AllianceExperience.h"
#include "local/server/alliances/AllianceForm.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"

// An alliance's levels: experience raises them, each level reached is stamped with its time and told in the
// alliance's chat, and each member claims a level's rewards once, for the levels reached after joining.
namespace Kelvo::Local {

namespace {

int ClaimLevelRewards(EndpointCall& call) {
    AllianceRoster roster(call.database);
    const auto member = roster.MemberOf(call.playerId);
    const auto id = call.database.Single("SELECT alliance FROM alliance_members WHERE player = ?", {call.playerId});
    if (!member || id != call.Field("allianceId")) return AllianceCode::NotInAlliance;
    const std::string number = call.Field("allianceLevel");
    const Engine::Json alliance = *roster.Alliance(*id);
    const Engine::Json* reachedAt = alliance.Find("lvls")->Find(number);
    // A level reached before the player joined was never the player's to claim.
    if (!reachedAt || reachedAt->AsInt() < member->joined) return AllianceCode::BadInput;
    Engine::Json record = AllianceMembership::PlayerRecord(call);
    Engine::Json& claimed = record["claimedAllianceLevels"];
    if (const Engine::Json* done = claimed.Find(number); done && done->AsBool()) return AllianceCode::BadInput;
    for (const auto& [row, start] : AllianceExperience::Levels(call)) {
        if (std::to_string(row->Level()) != number) continue;
        RewardCredits credits(call);
        credits.CreditAll(RewardCredits::InCreditOrder(AllianceLevelRewards::Of(*row)));
        credits.Save();
        claimed[number] = true;
        PlayerSections::Write(call.database, call.playerId, "alliancePlayerData", record);
        return ResultCode::Success;
    }
    return AllianceCode::BadInput;
}

/// A developer's grant of experience, served only with the developer settings on.
int DebugAddExperience(EndpointCall& call) {
    if (!call.server.settings().control) return ResultCode::UnknownEndpoint;
    AllianceRoster roster(call.database);
    auto alliance = roster.Alliance(call.Field("allianceId"));
    int64_t experience = 0;
    try {
        experience = std::stoll(call.Field("xp"));
    } catch (const std::exception&) {
        return AllianceCode::BadInput;
    }
    if (!alliance || experience < 1) return AllianceCode::BadInput;
    AllianceExperience::Add(call, *alliance, experience);
    roster.Store(*alliance);
    call.reply["alliance"] = *roster.Alliance(call.Field("allianceId"));
    return ResultCode::Success;
}

const EndpointRegistration claimLevelRewards("claimalliancelevelrewards", ClaimLevelRewards);
const EndpointRegistration debugAddExperience("debugaddalliancexp", DebugAddExperience);

}  // namespace

}  // namespace Kelvo::Local
