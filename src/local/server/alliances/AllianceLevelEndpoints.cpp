#include "game/model/records/core/DatabaseReward.h"
#include "game/model/tables/alliance/AllianceLevelRewards.h"
#include "game/model/tables/alliance/AllianceLevelsConfig.h"
#include "local/server/GameServer.h"
#include "local/server/alliances/AllianceForm.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/config/ServerTables.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"

// An alliance's levels: experience raises them, each level reached is stamped with its time and told in the
// alliance's chat, and each member claims a level's rewards once, for the levels reached after joining.
namespace Kelvo::Local {

namespace {

/// The rows of the levels table with the experience at which each starts: its own row and those before.
std::vector<std::pair<Engine::Ref<AllianceLevelsConfigRow>, int64_t>> Levels(EndpointCall& call) {
    std::vector<std::pair<Engine::Ref<AllianceLevelsConfigRow>, int64_t>> levels;
    const auto table = ServerTables(call.database).Get<AllianceLevelsConfig>("AllianceLevelsConfig");
    if (!table) return levels;
    int64_t sum = 0;
    for (const auto& row : table->rows) {
        sum += row->levelXP();
        levels.emplace_back(row, sum);
    }
    return levels;
}

/// Adds experience, stamping every level it reaches for the first time.
void AddExperience(EndpointCall& call, Engine::Json& alliance, int64_t experience) {
    const int64_t total = alliance.Find("xp")->AsInt() + experience;
    alliance["xp"] = total;
    Engine::Json& reached = alliance["lvls"];
    const std::string id = alliance.Find("id")->AsString();
    for (const auto& [row, start] : Levels(call)) {
        const std::string number = std::to_string(row->Level());
        if (start > total || reached.Find(number)) continue;
        reached[number] = call.now;
        // The first level is where every alliance starts; only the later ones are news.
        if (start == 0) continue;
        Engine::Json extra = Engine::Json::Object();
        extra["n"] = number;
        AllianceMembership::News(call, id, AllianceNews::ReachedLevel, {}, {}, std::move(extra));
    }
}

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
    for (const auto& [row, start] : Levels(call)) {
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
    AddExperience(call, *alliance, experience);
    roster.Store(*alliance);
    call.reply["alliance"] = *roster.Alliance(call.Field("allianceId"));
    return ResultCode::Success;
}

const EndpointRegistration claimLevelRewards("claimalliancelevelrewards", ClaimLevelRewards);
const EndpointRegistration debugAddExperience("debugaddalliancexp", DebugAddExperience);

}  // namespace

}  // namespace Kelvo::Local
