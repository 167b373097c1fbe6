#include <string>

#include "engine/data/JsonSerializer.h"
#include "local/server/players/PlayerScoreBoard.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/versus/VersusDay.h"
#include "local/server/versus/VersusRules.h"
#include "local/server/versus/VersusSeason.h"

// "getversusleaderboard": the season's board of a versus bracket, the player's place on it and its size. Every
// team level plays in the one bracket the versus day defines.
namespace Kelvo::Local {

namespace {

constexpr int32_t kDefaultRows = 100;

int SendVersusLeaderboard(EndpointCall& call) {
    if (call.Field("bracket") != "0") {
        call.reply["error"] = "no such versus bracket";
        return ResultCode::BadRequest;
    }
    VersusDay::Begin(call);
    const PlayerScoreBoard board = VersusSeason::Current(call);
    const int32_t most = VersusRules(call).Whole(VersusRules::Ids::maxPlayersInLeaderBoard);
    Engine::Json rows = Engine::Json::Array();
    for (const auto& row : board.Top(most > 0 ? most : kDefaultRows)) rows.Add(RecordJson(row));
    call.reply["leaderboard"] = std::move(rows);
    call.reply["position"] = board.PositionOf(call.playerId);
    call.reply["size"] = board.size();
    return ResultCode::Success;
}

const EndpointRegistration versusLeaderboard("getversusleaderboard", SendVersusLeaderboard);

}  // namespace

}  // namespace Kelvo::Local
