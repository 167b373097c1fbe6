#include <set>
#include <string>

#include "local/server/alliances/AllianceMembership.h"
#include "local/server/players/PlayerSections.h"

// "showotherplayerprofile": another player's public profile, as the profile dialog reads it: the player-data
// sections others may see, and that player's alliance. An id no account has answers without a profile.
namespace Kelvo::Local {

namespace {

const std::set<std::string>& PublicSections() {
    static const std::set<std::string> names{"portraitData",       "player",    "vipData",         "heroes",
                                             "alliancePlayerData", "arenaData", "holidayArenaData"};
    return names;
}

int ShowOtherPlayerProfile(EndpointCall& call) {
    const std::string otherId = call.Field("otherPlayerId");
    if (otherId.empty()) return ResultCode::BadRequest;
    if (!call.database.Single("SELECT id FROM players WHERE id = ?", {otherId})) return ResultCode::Success;
    EndpointCall other{call.server, call.database, call.form, otherId, call.now};
    Engine::Json profile = Engine::Json::Object();
    ServerEndpoints::FillSections(other, profile, PublicSections());
    call.reply["otherPlayerProfile"] = std::move(profile);
    Engine::Json alliance = AllianceMembership::CurrentAlliance(other);
    if (!alliance.IsNull()) call.reply["otherPlayerAlliance"] = std::move(alliance);
    return ResultCode::Success;
}

const EndpointRegistration showOtherPlayerProfile("showotherplayerprofile", ShowOtherPlayerProfile);

}  // namespace

}  // namespace Kelvo::Local
