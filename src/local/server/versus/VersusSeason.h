#pragma once
#include <cstdint>

#include "local/server/players/PlayerScoreBoard.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The versus leaderboard's season: a week of versus days. Its board ranks the season's generated rivals and the
/// players by their trophies. When a season is over, each player's trophies of it are kept as they stood, the
/// rank the player reached on that final board is paid once, and the player starts the next season with none.
class VersusSeason {
public:
    static int64_t Number(int64_t now);
    static int64_t Start(int64_t season);

    /// The board of the running season as it stands at the call.
    static PlayerScoreBoard Current(EndpointCall& call);
    /// The final board of a season that is over.
    static PlayerScoreBoard Final(EndpointCall& call, int64_t season);
    /// Settles the player's last season when it is over: pays its rank and sets the trophies to none. A player
    /// seen in versus for the first time, with a match played or trophies held, is noted in the running season.
    static void Begin(EndpointCall& call);

private:
    static void KeepFinalTrophies(EndpointCall& call, int64_t season);
    static void PayRank(EndpointCall& call, int64_t season);
};

}  // namespace Kelvo::Local
