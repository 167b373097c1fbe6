#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

/// One leaderboard as a cache stored it. Readers get the cache's own bracket and leave it unchanged.
template <class T>
class LeaderBoardBracket : public Engine::Object {
public:
    /// The player's (or the player's alliance's) position; 0 when the reply gave none.
    int32_t position = 0;
    /// Entrants, as the server counted them.
    int64_t count = 0;
    /// Server second at which it was stored; its freshness runs from here.
    int64_t time = 0;
    /// The player's alliance's row, kept apart from the list by the alliance-event board only.
    Engine::Ref<T> currentItem;
    /// In the order the screens show them.
    std::vector<Engine::Ref<T>> items;
};

}  // namespace Kelvo
