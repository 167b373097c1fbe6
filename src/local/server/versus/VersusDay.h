#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"

namespace Kelvo {
class RankRaw;
}

namespace Kelvo::Local {

struct EndpointCall;

/// The versus day on the server's clock, from one midnight (UTC) to the next: its map and leader type follow the
/// versus missions' table in turn, its boosted elements the elements in turn; a new day refills every hero's dog
/// tags.
class VersusDay {
public:
    static constexpr int64_t kDay = 24 * 60 * 60;
    /// The solo leaderboard's season lasts a week.
    static constexpr int64_t kSeasonDays = 7;

    static int64_t Number(int64_t now) { return now >= 0 ? now / kDay : (now - kDay + 1) / kDay; }
    static int64_t Midnight(int64_t now) { return (Number(now) + 1) * kDay; }

    /// The day's definition as the game reads it.
    static Engine::Json Definition(EndpointCall& call);
    /// The ranks of the solo leaderboard's season with their rewards, best first.
    static std::vector<Engine::Ref<RankRaw>> SoloRanks();
    /// Settles an ended leaderboard season, and refills the dog tags of every hero of the player once a day, at
    /// the first request of a new versus day; the caller reads the heroes and the trophies afterwards.
    static void Begin(EndpointCall& call);
};

}  // namespace Kelvo::Local
