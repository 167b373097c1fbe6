#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"

namespace Kelvo {

/// The leaderboards of an arena kind as the client last read them, filed by bracket.
// TODO(leaderboards): the cache files the replies by bracket and builds the leaderboard entries from their rows.
template <class TRow>
class ArenaLeaderBoardClientCacheOf : public Engine::Object {
public:
    using Rows = std::shared_ptr<std::vector<Engine::Ref<TRow>>>;

    /// Empties the caller's list and refills it in place from an arena end's local leaderboard.
    void ConvertLeaderBoardEndGame(const Rows& list, const std::vector<Engine::Ref<TRow>>& localLeaderboard,
                                   int64_t position) {
        list->assign(localLeaderboard.begin(), localLeaderboard.end());
        lastPosition = position;
    }

    /// The player's position on the last local leaderboard that came in.
    int64_t lastPosition = 0;
};

class ArenaLeaderBoardClientCache : public ArenaLeaderBoardClientCacheOf<ArenaLeaderBoardItemDataRaw> {
public:
    static void Describe(Engine::Type<ArenaLeaderBoardClientCache>& type) {
        type.Name("Kelvo::ArenaLeaderBoardClientCache");
    }
};

class HolidayArenaLeaderBoardClientCache : public ArenaLeaderBoardClientCacheOf<HolidayArenaLeaderBoardItemDataRaw> {
public:
    static void Describe(Engine::Type<HolidayArenaLeaderBoardClientCache>& type) {
        type.Name("Kelvo::HolidayArenaLeaderBoardClientCache");
    }
};

}  // namespace Kelvo
