#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/modes/leaderboards/ArenaLeaderBoardPlayer.h"
#include "game/modes/leaderboards/LeaderBoardCache.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
}

namespace Kelvo {

class ArenaManager;
class GetArenaLeaderboardAction;
class GetHolidayArenaLeaderboardAction;
class HeroManager;
class MissionEndedEvent;
class PlayerDetailManager;
namespace HolidayArena {
class HolidayArenaManager;
}

/// What tells the two arena kinds apart in their caches: the rows, the request, and the data that names the
/// player's own bracket.
struct RegularArenaBoard {
    using Record = ArenaLeaderBoardPlayer;
    using Raw = ArenaLeaderBoardItemDataRaw;
    using Action = GetArenaLeaderboardAction;
    using Manager = ArenaManager;
};
struct HolidayArenaBoard {
    using Record = HolidayArenaLeaderBoardPlayer;
    using Raw = HolidayArenaLeaderBoardItemDataRaw;
    using Action = GetHolidayArenaLeaderboardAction;
    using Manager = HolidayArena::HolidayArenaManager;
};

/// The brackets of an arena kind, one leaderboard per bracket index. For the player's own bracket the server
/// adds the player's neighbourhood, which the cache joins to the top with consecutive positions; the end of a
/// run hands over its neighbourhood too, so the player's new standing shows at once.
template <class Board>
class ArenaLeaderBoardClientCacheOf : public LeaderBoardCache<typename Board::Record> {
public:
    using Record = typename Board::Record;
    using Raw = typename Board::Raw;
    using Base = LeaderBoardCache<Record>;
    using Bracket = typename Base::Bracket;
    /// A list that a screen shows, refilled in place.
    using Rows = std::shared_ptr<std::vector<Engine::Ref<Record>>>;

    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<typename Board::Manager> arenaManager,
                   Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Ref<PreloadedNameCharactersManager> preloadedNames, Engine::Ref<HeroManager> heroManager);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The rows with positions 1 up to (without) the board's limit when `limited`; none while the bracket
    /// is not cached fresh.
    std::shared_ptr<std::vector<Engine::Ref<Record>>> GetData(int32_t bracketIndex, bool limited);
    Engine::Ref<Record> GetCurrentPlayer();
    /// Refills `list` with the neighbourhood an arena run's end returned, and stores it as the own bracket.
    void ConvertLeaderBoardEndGame(const Rows& list, const std::vector<Engine::Ref<Raw>>& localLeaderboard,
                                   int64_t position, int64_t leaderboardSize);

    /// The top rows numbered from 1, then the neighbourhood rows that follow them, numbered from the player's
    /// position. The rows are numbered in place.
    static std::vector<Engine::Ref<Raw>> MergeAndAddPositions(const std::vector<Engine::Ref<Raw>>& top,
                                                              const std::vector<Engine::Ref<Raw>>& local,
                                                              int64_t playerPosition, const std::string& playerId);
    /// Numbers the neighbourhood of a run's end from the player's position (the row after it when the player is
    /// missing), and gives its rows their update times before `now`.
    static void NumberEndGameRows(const std::vector<Engine::Ref<Raw>>& local, int64_t position,
                                  const std::string& playerId, int64_t now);
    std::string ownBracketId() const;

protected:
    void UpdateCurrentItem(const std::string& id) override;
    int32_t SortItems(const Record& first, const Record& second) const override { return first.CompareTo(second); }
    Engine::Ref<Tarnwick::Core::ServerAction> GetServerAction(const std::string& id) override;

    /// Stores a reply under its bracket; a fault is logged here so that no other listener of the bus misses it.
    void OnLeaderboard(const Engine::Ref<typename Board::Action>& action);

private:
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { this->ClearCache(); }
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& event);
    void OnLookChanged();
    bool followsLook() const;
    void StoreLeaderboard(const typename Board::Action& action);
    Engine::Ref<Record> MakeRecord(const Raw& raw, int32_t bracketIndex) const;
    Engine::Ref<Record> CreateCurrentPlayer(int64_t updateTime) const;
    const std::string& playerId() const;

    Engine::Ref<typename Board::Manager> m_ArenaManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<HeroManager> m_HeroManager;
};

class ArenaLeaderBoardClientCache : public ArenaLeaderBoardClientCacheOf<RegularArenaBoard> {
public:
    static void Describe(Engine::Type<ArenaLeaderBoardClientCache>& type);
};

class HolidayArenaLeaderBoardClientCache : public ArenaLeaderBoardClientCacheOf<HolidayArenaBoard> {
public:
    static void Describe(Engine::Type<HolidayArenaLeaderBoardClientCache>& type);
};

}  // namespace Kelvo
