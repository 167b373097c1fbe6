#include "local/server/GameServer.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/claims/OfflineEarnings.h"
#include "local/server/config/ConfigurationReply.h"

// "getplayerdata": the player record with every registered section, the features' parts beside it, the changed
// sheets and the configuration version; the list of sheets is empty when none changed, never absent.
namespace Kelvo::Local {

namespace {

int GetPlayerData(EndpointCall& call) {
    OfflineEarnings::Credit(call);
    Engine::Json playerData = Engine::Json::Object();
    playerData["playerId"] = call.playerId;
    playerData["time"] = call.now;
    playerData["player"] = Engine::Json::Object();
    playerData["wallet"] = Engine::Json::Object();
    // The parts come first: a part may settle what the sections then show.
    ServerEndpoints::FillReplyParts(call);
    ServerEndpoints::FillSections(call, playerData);
    call.reply["playerData"] = std::move(playerData);
    call.reply["alliance"] = AllianceMembership::CurrentAlliance(call);
    ConfigurationReply::AddSheets(call);
    return ResultCode::Success;
}

int ProcessBuffer(EndpointCall& call) {
    call.reply["reDownloadConfigs"] = ConfigurationReply::ReDownloadConfigs(call);
    return ResultCode::Success;
}

const EndpointRegistration getPlayerData("getplayerdata", GetPlayerData);
const EndpointRegistration processBuffer("processbuffer", ProcessBuffer);

}  // namespace

}  // namespace Kelvo::Local
