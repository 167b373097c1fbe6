#include <set>
#include <string>

#include "local/server/alliances/AllianceMembership.h"
#include "local/server/players/PlayerSections.h"

// "showotherplayerprofile": another player's public profile, as the profile dialog reads it: the player-data
// sections others may see, and that player's alliance. A generated member of an alliance shows the profile its
// member record makes up; an id neither an account nor a generated member has answers without a profile.
namespace Kelvo::Local {

namespace {

const std::set<std::string>& PublicSections() {
    static const std::set<std::string> names{"portraitData",       "player",    "vipData",         "heroes",
                                             "alliancePlayerData", "arenaData", "holidayArenaData"};
    return names;
}

/// The sections of a generated member as a player's would read: its name, level, portrait, VIP level, its
/// strongest heroes and its place in the alliance.
Engine::Json GeneratedProfile(EndpointCall& call, const AllianceMember& member) {
    Engine::Json detail = AllianceMembership::MemberDetail(call, member);
    const Engine::Json& record = *detail.Find("alliancePlayerData");
    Engine::Json profile = Engine::Json::Object();
    profile["player"] = Engine::Json::Object();
    profile["player"]["playerName"] = *record.Find("playerName");
    profile["player"]["level"] = *record.Find("playerLevel");
    profile["portraitData"] = Engine::Json::Object();
    profile["portraitData"]["selected"] = *record.Find("iconHeroId");
    profile["vipData"] = Engine::Json::Object();
    profile["vipData"]["level"] = *record.Find("playerVIPLevel");
    profile["heroes"] = std::move(detail["heroes"]);
    profile["alliancePlayerData"] = record;
    return profile;
}

int ShowOtherPlayerProfile(EndpointCall& call) {
    const std::string otherId = call.Field("otherPlayerId");
    if (otherId.empty()) return ResultCode::BadRequest;
    EndpointCall other{call.server, call.database, call.form, otherId, call.now};
    if (call.database.Single("SELECT id FROM players WHERE id = ?", {otherId})) {
        Engine::Json profile = Engine::Json::Object();
        ServerEndpoints::FillSections(other, profile, PublicSections());
        call.reply["otherPlayerProfile"] = std::move(profile);
    } else if (const auto member = AllianceRoster(call.database).MemberOf(otherId);
               member && !member->generated.empty()) {
        call.reply["otherPlayerProfile"] = GeneratedProfile(call, *member);
    } else {
        return ResultCode::Success;
    }
    Engine::Json alliance = AllianceMembership::CurrentAlliance(other);
    if (!alliance.IsNull()) call.reply["otherPlayerAlliance"] = std::move(alliance);
    return ResultCode::Success;
}

const EndpointRegistration showOtherPlayerProfile("showotherplayerprofile", ShowOtherPlayerProfile);

}  // namespace

}  // namespace Kelvo::Local
