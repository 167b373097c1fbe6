#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/DatabasePlayerData.h"

namespace Kelvo {

class ArenaLeaderBoardItemDataRaw;
class ArenaPlayerDataRaw;
class HolidayArenaLeaderBoardItemDataRaw;
class LeaderboardItemDataRaw;
namespace HolidayArena {
class HolidayArenaPlayerDataRaw;
}

/// The player's whole server state as the last player-data reply with a profile brought it: the account id, the
/// accepted terms, and what other features read of the profile and the server-kept settings.
class PlayerData : public Tarnwick::Core::DataAccessObject<PlayerData, DatabasePlayerData> {
public:
    static void Describe(Engine::Type<PlayerData>& type) { type.Name("Kelvo::PlayerData"); }

    const std::string& playerId() const { return raw().playerId; }
    bool acceptedTerms() const { return raw().acceptedTerms; }
    /// Local only: nothing is sent.
    void AcceptTerms() { DataAccessObject::rawData().acceptedTerms = true; }
    /// 0 without a profile section.
    int32_t levelIndex() const { return raw().player ? raw().player->levelIndex : 0; }
    /// True without a settings section.
    bool canSendLogs() const { return raw().settings ? raw().settings->canSendLogs : true; }

    /// What the player's own leaderboard rows show of the player besides this record's id and VIP level: the
    /// selected portrait, the name and the level index, which other parts of the player's data hold.
    struct LeaderBoardLook {
        std::string icon;
        std::string name;
        int32_t playerLevel = 0;
    };
    /// The player's own row of a live event's board, with the player's `points` in it.
    LeaderboardItemDataRaw CreateEventLeaderBoardCurrentPlayer(const LeaderBoardLook& look, int32_t points,
                                                               int64_t timeStamp) const;
    /// The player's own row of the versus board, with the player's trophies.
    LeaderboardItemDataRaw CreateMultiplayerLeaderBoardCurrentPlayer(const LeaderBoardLook& look, int32_t trophies,
                                                                     int64_t timeStamp) const;
    /// The player's own row of an arena board, unplaced, with the day's best run.
    ArenaLeaderBoardItemDataRaw CreateArenaLeaderBoardCurrentPlayer(const LeaderBoardLook& look,
                                                                    const ArenaPlayerDataRaw& arena,
                                                                    int64_t timeStamp) const;
    /// The player's own row of a holiday arena board, unplaced, with the season's best run.
    HolidayArenaLeaderBoardItemDataRaw CreateHolidayArenaLeaderBoardCurrentPlayer(
        const LeaderBoardLook& look, const HolidayArena::HolidayArenaPlayerDataRaw& arena, int64_t timeStamp) const;
};

}  // namespace Kelvo
