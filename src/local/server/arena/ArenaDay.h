#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/arena/ArenaBoardKind.h"

namespace Kelvo::Local {

/// The daily arena as the server runs it: one arena a server day, from midnight to midnight, on the street map
/// with its boss, a bracket for each band of player levels with its checkpoint and rank rewards.
class ArenaDay {
public:
    static constexpr const char* kLevelName = "arenaStreet";
    static constexpr int32_t kLevelNumber = 1;
    static constexpr int32_t kWaves = 10;
    static constexpr int32_t kEntryPrice = 1;
    static constexpr int32_t kWavesInCheckpoint = 5;

    /// The arena running at `now`.
    static ArenaDataRaw Definition(EndpointCall& call);
    /// The operators' pause of the arena: from now until `until` no arena runs and the players are told when the
    /// next one starts; 0 ends the pause.
    static void Pause(GameDatabase& database, int64_t until);
    /// When the next arena starts while the operators pause it; 0 while an arena runs.
    static int64_t NextArenaStart(EndpointCall& call);
    static int64_t Midnight(int64_t now);
    /// The run the server created: kept beside the player's sections, never sent. It names the arena of the
    /// player's results, so that a new day starts them again.
    static void OpenRun(EndpointCall& call, const ArenaBoardKind& kind, const std::string& arenaId, int32_t bracket);
    /// The open run's bracket; none when no run of `arenaId` is open.
    static std::optional<int32_t> OpenRunBracket(EndpointCall& call, const ArenaBoardKind& kind,
                                                 const std::string& arenaId);
    static void CloseRun(EndpointCall& call, const ArenaBoardKind& kind);
    /// The open run's arena and bracket, whichever arena it was started in; none when no run is open.
    static std::optional<std::pair<std::string, int32_t>> FindOpenRun(EndpointCall& call, const ArenaBoardKind& kind);
    /// Pays the ranks of an earlier arena the player ran in and clears the player's results of it; true when it
    /// did. A run still open from that arena stays open: the arena's results are kept beside it, and its ranks
    /// wait for the run's end.
    static bool StartNewDay(EndpointCall& call, ArenaPlayerDataRaw& record);
    /// The player's results of the ended arena whose run is still open; none when the new day found no run open.
    static std::optional<ArenaPlayerDataRaw> EarlierDayRecord(EndpointCall& call);
    /// Pays the ranks of the ended arena kept for a run still open, and forgets that run.
    static void SettleEarlierDay(EndpointCall& call);

    /// The rewards of the checkpoint at `wave` (5, 10, ...) of a bracket; none past the last.
    static std::vector<Engine::Ref<DatabaseReward>> CheckpointRewards(const ArenaBracketDataRaw& bracket, int32_t wave);
    /// A bracket of either arena kind, with its checkpoint and rank rewards.
    static Engine::Ref<ArenaBracketDataRaw> Bracket(int32_t index, const ArenaBoardKind& kind);
    /// The heroes the day's arena asks for in a bracket: one trait, changing with the day.
    static void AskForHeroes(ArenaBracketDataRaw& bracket, int64_t day);
    /// The rank the player reached on the board of an arena that has ended, paid once.
    static void PayRanks(EndpointCall& call, const ArenaBoardKind& kind, const std::string& arenaId,
                         const std::vector<Engine::Ref<ArenaBracketDataRaw>>& brackets);
};

}  // namespace Kelvo::Local
