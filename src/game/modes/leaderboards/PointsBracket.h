#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/leaderboards/LeaderBoardBracket.h"
#include "game/modes/leaderboards/PointsLeaderBoardPlayer.h"

namespace Kelvo {

class Hero;

/// A bracket of a board ranked by points as the server sent it, stored at `now`: its rows in the server's order,
/// the player's position and the number of entrants. `heroes` gives each row's portrait hero; `names` receives the
/// rows' names, to be preloaded.
template <class Row, class Reply, class Heroes>
Engine::Ref<LeaderBoardBracket<Row>> PointsBracketOf(const Reply& reply, int64_t now, const Heroes* heroes,
                                                     const std::string& playerId, std::vector<std::string>& names) {
    auto bracket = Engine::New<LeaderBoardBracket<Row>>();
    bracket->position = static_cast<int32_t>(reply.position);
    bracket->count = reply.size;
    bracket->time = now;
    const auto n = static_cast<int64_t>(reply.leaderboard.size());
    for (int64_t i = 0; i < n; ++i) {
        const auto& raw = reply.leaderboard[static_cast<size_t>(i)];
        if (!raw) continue;
        // Rows of equal points keep the server's order.
        raw->updateTime = now - (n + 1) + i;
        auto hero = heroes ? heroes->GetPortraitHero(raw->icon) : Engine::Ref<Hero>();
        bracket->items.push_back(Engine::New<Row>(std::move(hero), playerId, *raw));
        names.push_back(raw->name);
    }
    return bracket;
}

}  // namespace Kelvo
