#include "local/server/GameServer.h"

// "getplayerdata": the player record with every registered section, the changed sheets and the configuration
// version. Sheets come with the configuration tables; until then the list is empty, never absent.
namespace Kelvo::Local {

namespace {

int GetPlayerData(EndpointCall& call) {
    Engine::Json playerData = Engine::Json::Object();
    playerData["playerId"] = call.playerId;
    playerData["time"] = call.now;
    playerData["player"] = Engine::Json::Object();
    playerData["wallet"] = Engine::Json::Object();
    ServerEndpoints::FillSections(call, playerData);
    call.reply["playerData"] = std::move(playerData);
    call.reply["sheets"] = Engine::Json::Array();
    Engine::Json configuration = Engine::Json::Object();
    configuration["variant"] = "base";
    configuration["sheetVersions"] = Engine::Json::Object();
    configuration["timestamp"] = call.now;
    configuration["clientVersion"] = call.Field("clientVersion");
    call.reply["configuration"] = std::move(configuration);
    return ResultCode::Success;
}

int ProcessBuffer(EndpointCall& call) {
    call.reply["reDownloadConfigs"] = false;
    return ResultCode::Success;
}

const EndpointRegistration getPlayerData("getplayerdata", GetPlayerData);
const EndpointRegistration processBuffer("processbuffer", ProcessBuffer);

}  // namespace

}  // namespace Kelvo::Local
