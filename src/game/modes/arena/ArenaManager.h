#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "engine/tasks/Observable.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "game/model/tables/arena/ArenaStringConstants.h"
#include "game/modes/arena/ArenaDataSnapshot.h"
#include "game/modes/arena/ArenaGameStats.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/arena/ArenaModeManager.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"
#include "game/start/ads/BuffType.h"

namespace Tarnwick::Core {
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BackgroundDataUpdater;
class GameReward;
class GameRewardParsing;
class Hero;
class HeroManager;
class MissionEndedEvent;
class MissionManager;
class Wallet;
class WalletData;

/// The daily arena: owns the player's arena data, feeds it from every player-data reply, starts a run of the
/// player's bracket once the server has taken its entry, and reports the run's end.
class ArenaManager : public ArenaModeManagerOf<ArenaData, ArenaStringConstants> {
public:
    using Leaderboard = ArenaLeaderBoardClientCache::Rows;

    static void Describe(Engine::Type<ArenaManager>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<ArenaLeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {});
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// A run of the player's bracket with this team; none while no arena runs.
    Engine::Ref<ArenaMission> CreateMission(const std::vector<Engine::Ref<Hero>>& team) const;
    /// The free entries held now.
    int32_t freeEntries() const;
    /// Seconds to the next free entry; 0 with none due.
    int64_t secondsTillFreeEntry() const;
    /// No more free entries can be held until one is spent.
    bool areFreeEntriesFull() const;
    /// Tickets a run costs without a free entry.
    int32_t entryPrice() const;
    int32_t tickets() const;
    Engine::Ref<WalletData> walletData() const;
    /// A hero may join a run unless it is locked, on a raid, or of another element or faction than the bracket
    /// asks for.
    bool FilterHeroForArena(const Hero& hero, bool allowLocked) const;
    /// Fills the mission's team with the strongest heroes the bracket lets in against the run's enemies, its
    /// wingmen of the leader's class; a place no hero fits stays empty, the leader's first of all.
    void SetAutoHeroes(ArenaMission& mission) const;
    bool CanPay() const { return freeEntries() > 0 || tickets() >= entryPrice(); }
    /// The player's bracket, whose leaderboard holds the player's row.
    int32_t bracketIndex() const override { return m_Data->leaderBoardIndex(); }
    /// The countdown before a run starts by itself after the last one.
    float autoLaunchSeconds() const;
    /// Seconds left of the arena day.
    int64_t secondsTillMidnight() const;
    /// Seconds to the next arena's start between two arenas; 0 with none announced.
    int64_t secondsTillNextArena() const;

    /// Starts a run once the server has taken its entry; false, spending nothing, when it refused or the map
    /// could not be had.
    Engine::Task<bool> PlayArena(Engine::Ref<ArenaMission> mission);
    /// Starts a run granted by a watched mission-buff ad, with that ad's buff: it spends no entry, and the server
    /// grants only a few a day. False when it refused or the map could not be had.
    Engine::Task<bool> AdPlayArena(Engine::Ref<ArenaMission> mission, BuffType buff);

    /// The running run's figures, as the game scene's collector counts them.
    ArenaGameStats& liveStats() { return m_LiveStats; }
    /// What the last run's end brought: the waves, the server's rewards and the player's neighbourhood.
    const ArenaGameStats& lastArenaStats() const { return m_LastArenaStats; }
    /// The arena's state and the team as they were when the last run ended, before the server answered; a replay
    /// plays the same team.
    const ArenaDataSnapshot& arenaDataSnapshot() const { return m_Snapshot; }
    bool lastArenaWon() const { return m_LastArenaWon; }
    /// The last run was started with a free entry.
    bool wasFreeArena() const { return m_WasFreeArena; }
    /// The last run was the first to hit the day's boss.
    bool lastRunFirstHitTheBoss() const { return !m_Snapshot.isBoss && m_LastArenaStats.bossDamage > 0; }
    /// The last run took the last free entry.
    bool lastRunSpentTheLastFreeEntry() const { return m_WasFreeArena && freeEntries() == 0; }
    /// The arena of the last run has ended since it started, or none runs now: its replay would play another day's
    /// arena.
    bool arenaChanged() const { return !m_Data->isArena() || m_LastArenaId != m_Data->arenaId(); }
    const std::vector<Engine::Ref<GameReward>>& lastRewards() const { return *m_LastRewards; }
    const Leaderboard& lastLeaderboard() const { return m_LastLeaderboard; }
    /// True while the background reload of the arena's day runs.
    bool isArenaDataLoading() const;
    /// The same flag as it changes, its current value first; it never changes in a game without a player.
    Engine::Observable<bool> arenaDataLoading() const;
    /// Asks the server for the arena of the day once the running one has reached its midnight.
    Engine::Task<> GetNewArenaDay();

    /// Hands the server's rewards to the wallet once, and the run's progress (unless its arena ended) to the data.
    void ClaimLastRewardsLocal();

protected:
    int32_t dataOrder() const override { return PlayerManager::kDefaultOrder; }
    std::string textTableName() const override { return "ArenaStringConstants"; }
    void Feed(const GetKelvoDataResult& reply) override;
    FreeEntries freeEntryRule() const override;

private:
    float Constant(ArenaConstants::Ids id, float fallback) const;
    int64_t now() const;
    void SpendEntry();
    /// Sends the create request of a run, free, for tickets or for an ad's buff, and starts it on the server's yes.
    Engine::Task<bool> StartRun(Engine::Ref<ArenaMission> mission, bool isFree, BuffType buff);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    Engine::Task<> SendGameEndToServerAsync(Engine::Ref<ArenaMission> mission, bool won);

    Engine::Ref<BackgroundDataUpdater> m_DataUpdater;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<ArenaLeaderBoardClientCache> m_Leaderboards;
    ArenaGameStats m_LiveStats;
    ArenaGameStats m_LastArenaStats;
    ArenaDataSnapshot m_Snapshot;
    /// The arena the last run was started in.
    std::string m_LastArenaId;
    bool m_LastArenaWon = false;
    bool m_WasFreeArena = false;
    std::shared_ptr<std::vector<Engine::Ref<GameReward>>> m_LastRewards =
        std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    Leaderboard m_LastLeaderboard = std::make_shared<std::vector<Engine::Ref<ArenaLeaderBoardPlayer>>>();
    bool m_RewardsClaimed = true;
    /// The last run's progress waits to be applied on the device with its rewards.
    bool m_RunPending = false;
};

}  // namespace Kelvo
