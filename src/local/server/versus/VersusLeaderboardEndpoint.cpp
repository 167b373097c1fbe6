#include <string>

#include "engine/data/JsonSerializer.h"
#include "local/server/players/PlayerScoreBoard.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/versus/VersusDay.h"
#include "local/server/versus/VersusRules.h"

// "getversusleaderboard": the season's board of a versus bracket, the player's place on it and its size. Every
// team level plays in the one bracket the versus day defines.
namespace Kelvo::Local {

namespace {

constexpr int32_t kDefaultRows = 100;

/// The trophies the keenest rival holds at the season's end: about forty ranked wins.
constexpr double kTopTrophies = 1200;

PlayerScoreBoard SeasonBoard(EndpointCall& call) {
    const int64_t season = VersusDay::Number(call.now) / VersusDay::kSeasonDays;
    const int64_t start = season * VersusDay::kSeasonDays * VersusDay::kDay;
    const double elapsed =
        static_cast<double>(call.now - start) / static_cast<double>(VersusDay::kSeasonDays * VersusDay::kDay);
    PlayerScoreBoard board;
    board.AddRivals({"versus/" + std::to_string(season), "v", 40, 80, kTopTrophies, elapsed});
    board.AddPlayers(call, "versusData", "$.trophies");
    board.Sort();
    return board;
}

int SendVersusLeaderboard(EndpointCall& call) {
    if (call.Field("bracket") != "0") {
        call.reply["error"] = "no such versus bracket";
        return ResultCode::BadRequest;
    }
    const PlayerScoreBoard board = SeasonBoard(call);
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
