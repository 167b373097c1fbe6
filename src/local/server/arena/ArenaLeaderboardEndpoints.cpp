#include "engine/core/Log.h"
#include "local/server/arena/ArenaBoard.h"
#include "local/server/players/PlayerSections.h"

// "getarenaleaderboard" and "getholidayarenaleaderboard": the top of a bracket and, for the player's own bracket
// when asked, the rows around the player. The bracket is the one asked for; which one is the player's own the
// server decides from the player's level.
namespace Kelvo::Local {

namespace {

Engine::Json LeaderboardJson(const std::vector<ArenaLeaderBoardItemDataRaw>& rows) {
    Engine::Json list = Engine::Json::Array();
    for (const auto& row : rows) list.Add(RecordJson(row));
    return list;
}

/// A bracket index as the client writes it; none for anything else.
std::optional<int32_t> BracketField(const EndpointCall& call) {
    const std::string text = call.Field("bracket");
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return {};
    return std::stoi(text);
}

int SendLeaderboard(EndpointCall& call, const ArenaBoardKind& kind) {
    const auto bracket = BracketField(call);
    if (!bracket) return ResultCode::BadRequest;
    const ArenaBoard board = ArenaBoard::Build(call, kind, *bracket);
    const bool own = *bracket == ArenaBoard::BracketOfPlayer(call, kind);
    const int64_t position = own ? board.PositionOf(call.playerId) : 0;
    call.reply["leaderboard"] = LeaderboardJson(board.Rows(1, kind.MaxLeaderBoardPlayers(call.database)));
    if (own && position > 0 && call.Field("getLocalLeaderboard") == "True")
        call.reply["localLeaderboard"] = LeaderboardJson(board.Neighbourhood(call.playerId));
    call.reply["position"] = position;
    call.reply["size"] = board.size();
    return ResultCode::Success;
}

const EndpointRegistration arena("getarenaleaderboard",
                                 [](EndpointCall& call) { return SendLeaderboard(call, ArenaBoardKind::Regular()); });
const EndpointRegistration holiday("getholidayarenaleaderboard",
                                   [](EndpointCall& call) { return SendLeaderboard(call, ArenaBoardKind::Holiday()); });

}  // namespace

}  // namespace Kelvo::Local
