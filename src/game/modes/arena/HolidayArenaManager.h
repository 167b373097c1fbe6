#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/tables/arena/HolidayArenaStringConstants.h"
#include "game/modes/arena/ArenaDataSnapshot.h"
#include "game/modes/arena/ArenaGameStats.h"
#include "game/modes/arena/ArenaModeManager.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Tarnwick::Core {
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class GameModesUnlockManager;
class GameReward;
class GameRewardParsing;
class Hero;
class InboxManager;
class MenuEntered;
class MenuLeft;
class MissionEndedEvent;
class MissionManager;
class NotificationManager;
}  // namespace Kelvo

namespace Kelvo::HolidayArena {

/// The seasonal arena: owns the player's holiday arena data and feeds it from every player-data reply, watches
/// for the season's start and end within the day, starts a run of the player's bracket with allowed heroes once
/// the server has taken its free entry, reports the run's end, asks for the season's closing message once the
/// season is over, and reminds the player a day before the season ends.
class HolidayArenaManager : public ArenaModeManagerOf<HolidayArenaData, HolidayArenaStringConstants>,
                            public INotificationScheduler {
public:
    using Leaderboard = HolidayArenaLeaderBoardClientCache::Rows;

    static void Describe(Engine::Type<HolidayArenaManager>& type);
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<HolidayArenaLeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<InboxManager>> inbox,
                   Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);
    Engine::Task<> InitAsync() override;
    void Dispose() override;
    /// At the start of a season still to come, and one day before a season that lasts longer than that ends:
    /// notices that open the holiday arena.
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    /// The hero rule of the season: unlocked unless `allowLocked`, not on a raid, and on the season's list.
    bool FilterHeroForThisMode(const Hero& hero, bool allowLocked) const;
    /// A run of the player's bracket with this team; none while no season runs.
    Engine::Ref<HolidayArenaMission> CreateMission(const std::vector<Engine::Ref<Hero>>& team) const;
    int32_t bracketIndex() const override { return m_Data->bracketIndex(); }
    int32_t freeEntries() const { return m_Data->freeEntriesAmount(); }
    int64_t secondsTillFreeEntry() const { return m_Data->timeTillNextFreeEntry(); }
    bool areFreeEntriesFull() const { return freeEntries() >= m_Data->freeEntryRule().cap(); }

    /// Starts a run once the server has taken its free entry; false, spending nothing, when it refused or the
    /// map could not be had.
    Engine::Task<bool> PlayArena(Engine::Ref<HolidayArenaMission> mission);
    /// Once the season is over: asks the server for its closing message, once, and tells the hub.
    void CheckArenaState();
    /// Asks the server for the season's closing message, which goes to the inbox.
    void GetHolidayArenaEndMessage();
    /// Asks the server for the player's record of the season and loads it.
    Engine::Task<> GetHolidayArenaPlayerData();

    ArenaGameStats& liveStats() { return m_LiveStats; }
    const ArenaGameStats& lastHolidayArenaStats() const { return m_LastStats; }
    const std::vector<Engine::Ref<GameReward>>& lastRewards() const { return *m_LastRewards; }
    const Leaderboard& lastLeaderboard() const { return m_LastLeaderboard; }
    /// The season's state and the team as they were when the last run ended, before the server answered; a
    /// replay plays the same team.
    const ArenaDataSnapshot& holidayArenaDataSnapshot() const { return m_Snapshot; }
    /// The team that started the last run, which a replay plays again.
    const Engine::Ref<Hero>& savedLeader() const { return m_SavedLeader; }
    const Engine::Ref<Hero>& savedWingMan1() const { return m_SavedWingMan1; }
    const Engine::Ref<Hero>& savedWingMan2() const { return m_SavedWingMan2; }
    /// Hands the server's rewards to the wallet and the run to the season's record, once.
    void ClaimLastRewardsLocal();

    /// The season has begun and the player's record of it is here.
    Engine::Event<> ArenaEventStart;
    /// After the season's end was noticed.
    Engine::Event<> ArenaEventEnd;

protected:
    int32_t dataOrder() const override { return PlayerManager::kDefaultOrder + 1; }
    std::string textTableName() const override { return "HolidayArenaStringConstants"; }
    void Feed(const GetKelvoDataResult& reply) override;
    FreeEntries freeEntryRule() const override;

private:
    /// A notice of the season named by its theme, due that many seconds from now.
    Engine::Ref<LocalNotification> Notice(const char* headline, const char* description, int64_t secondsFromNow) const;
    /// (Re)starts the wait for the season's next start or end; a change beyond midnight waits for the next load.
    void CheckForHolidayArenaStatusChange();
    void StopStateTimer();
    Engine::Task<> StateTimerLoop(Engine::CancellationToken token);
    /// At the season's start: the player's record, asked for once the menu is up when no reply brought it.
    Engine::Task<> GetPlayerDataForHolidayArena(Engine::CancellationToken token);
    void NoticeEnd();
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    Engine::Task<> SendGameEndToServerAsync(Engine::Ref<HolidayArenaMission> mission, bool won);

    Engine::Ref<HolidayArenaLeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<InboxManager> m_Inbox;
    Engine::Ref<NotificationManager> m_Notifications;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    ArenaGameStats m_LiveStats;
    ArenaGameStats m_LastStats;
    ArenaDataSnapshot m_Snapshot;
    Engine::Ref<Hero> m_SavedLeader;
    Engine::Ref<Hero> m_SavedWingMan1;
    Engine::Ref<Hero> m_SavedWingMan2;
    std::shared_ptr<std::vector<Engine::Ref<GameReward>>> m_LastRewards =
        std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    Leaderboard m_LastLeaderboard = std::make_shared<std::vector<Engine::Ref<HolidayArenaLeaderBoardPlayer>>>();
    bool m_RewardsClaimed = true;
    /// The season whose end was told; none yet.
    std::optional<std::string> m_EndNoticedFor;
    std::optional<Engine::CancellationSource> m_StateTimer;
    bool m_InMenu = false;
};

}  // namespace Kelvo::HolidayArena
