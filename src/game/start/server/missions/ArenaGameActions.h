#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/arena/ArenaGameStats.h"
#include "game/modes/arena/ArenaMissionBase.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"
#include "game/start/server/missions/EndGameActions.h"

// The requests that start and finish a run of the arena and of the holiday arena. Both keep snapshots of the
// mission and of the player's arena state from before the reply, for the listeners that compare.
namespace Kelvo {

class ArenaData;
namespace HolidayArena {
class HolidayArenaData;
}

/// Starts an arena run, free or for a ticket.
class CreateArenaGameAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<CreateArenaGameAction>& type) {
        type.Name("Kelvo::CreateArenaGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    CreateArenaGameAction() = default;
    /// `withAdBuff`: the run starts with a buff paid by an ad.
    CreateArenaGameAction(const ArenaMissionBase& mission, const ArenaData& data, bool isFree, int32_t ticketPrice,
                          const std::string& arenaId, bool withAdBuff);
    std::string id() const override { return "createarenagame"; }
    void OnSuccess() override;

    /// 0 for a free attempt.
    int32_t attemptCost = 0;
    ArenaMissionBase::Snapshot missionSnapshot;
    ArenaSnapshot dataSnapshot;
};

class CreateHolidayArenaGameAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<CreateHolidayArenaGameAction>& type) {
        type.Name("Kelvo::CreateHolidayArenaGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    CreateHolidayArenaGameAction() = default;
    CreateHolidayArenaGameAction(const ArenaMissionBase& mission, const HolidayArena::HolidayArenaData& data,
                                 const std::string& arenaId);
    std::string id() const override { return "createholidayarenagame"; }
    void OnSuccess() override;

    ArenaMissionBase::Snapshot missionSnapshot;
    ArenaSnapshot dataSnapshot;
    ArenaTheme arenaTheme = ArenaTheme::Generic;
};

/// The "bossDamage" value: the damage, cut toward zero, only for a run that reached the last wave.
std::string ArenaBossDamageText(int32_t reachedWave, int32_t maxWave, double bossDamage);

/// What both arena ends share: the run's figures in the form and the leaderboard around the player in the reply.
template <class TResult, class TCache>
class EndArenaGameActionOf : public EndGameActionBase<TResult> {
public:
    /// The caller's list, refilled in place with the leaderboard around the player.
    using Leaderboard = typename TCache::Rows;

    ArenaSnapshot dataSnapshot;
    ArenaMissionBase::Snapshot missionSnapshot;
    ArenaGameStats arenaGameStats;
    bool won = false;

protected:
    EndArenaGameActionOf() = default;
    EndArenaGameActionOf(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                         Engine::Ref<TCache> leaderboardCache, const ArenaSnapshot& data,
                         const ArenaMissionBase& mission, const ArenaGameStats& stats, bool playerWon,
                         EndRewards rewards, Leaderboard leaderboard);
    void ApplyArenaEnd();

private:
    Engine::Ref<TCache> m_LeaderboardCache;
    Leaderboard m_Leaderboard;
};

class EndArenaGameAction : public EndArenaGameActionOf<Results::EndArenaGameResult, ArenaLeaderBoardClientCache> {
public:
    static void Describe(Engine::Type<EndArenaGameAction>& type) {
        type.Name("Kelvo::EndArenaGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    EndArenaGameAction() = default;
    EndArenaGameAction(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                       Engine::Ref<ArenaLeaderBoardClientCache> leaderboardCache, const ArenaData& data,
                       const ArenaMissionBase& mission, const ArenaGameStats& stats, bool playerWon, EndRewards rewards,
                       Leaderboard leaderboard);
    std::string id() const override { return "endarenagame"; }
    void OnSuccess() override { ApplyArenaEnd(); }
};

class EndHolidayArenaGameAction
    : public EndArenaGameActionOf<Results::EndHolidayArenaGameResult, HolidayArenaLeaderBoardClientCache> {
public:
    static void Describe(Engine::Type<EndHolidayArenaGameAction>& type) {
        type.Name("Kelvo::EndHolidayArenaGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    EndHolidayArenaGameAction() = default;
    EndHolidayArenaGameAction(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                              Engine::Ref<HolidayArenaLeaderBoardClientCache> leaderboardCache,
                              const HolidayArena::HolidayArenaData& data, const ArenaMissionBase& mission,
                              const ArenaGameStats& stats, bool playerWon, EndRewards rewards, Leaderboard leaderboard);
    std::string id() const override { return "endholidayarenagame"; }
    void OnSuccess() override { ApplyArenaEnd(); }

    ArenaTheme arenaTheme = ArenaTheme::Generic;
};

}  // namespace Kelvo
