#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Observable.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/ScreenTools.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/modes/versus/room/LobbySearchState.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
template <class T>
class CommandAdded;
}  // namespace Tarnwick::Core

namespace Kelvo {
class BackgroundDataUpdater;
class CacheHeroPowerCommand;
class DravikService;
class GameRewardParsing;
class Hero;
class HeroManager;
class HeroUnlockedEvent;
class GameReward;
class MissionEndedEvent;
class PlayerVsPlayerMission;
class PlayerVsPlayerMissionsConfig;
class PlayerVsPlayerMissionsConfigRow;
class EndVersusGameAction;
class PlayerManager;
class PlayerVsPlayerBracketsConfigRow;
class VipManager;
}  // namespace Kelvo

namespace Kelvo::PVP {

class INetworkedPlayer;
class PersonSearch;
class PlayerLobbyData;
class PlayerVsPlayerLobbyManager;
class PlayerVsPlayerRoomManager;

/// The versus service: it owns the versus data, feeds it from every player-data reply, reloads the versus day
/// once it has ended, and holds the rules the versus screens and matches share. A search looks for another
/// person through the lobbies while a bot timer runs beside it; whichever brings the room to `Ready` first
/// starts the match, which the server opens, and whose end it judges and pays.
class PlayerVsPlayerManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerManager").Base<Tarnwick::Core::GameManager>();
    }
    /// How the last match ended, for its end screen.
    struct MissionResult {
        bool win = false;
        Engine::Ref<INetworkedPlayer> myself;
        Engine::Ref<INetworkedPlayer> opponent;
        /// The match's time, a started second counting in full.
        int32_t totalSeconds = 0;
    };
    /// Developer switches.
    struct DebugSettings {
        /// The mission a bot match plays instead of one drawn of the day's kind.
        std::optional<int32_t> nextMissionID;
        /// Set by the developer's mission launcher while its versus match runs.
        bool isRunningFromLauncher = false;
        /// Unattended matches against bots, played to record their kill times: the end screen stays empty and
        /// does not leave.
        bool isRunningForPreRecording = false;
    };

    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<HeroManager> heroManager, Engine::Ref<GameRewardParsing> rewardParsing,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    /// A game sent away while it still searches, before the match loads, ends the search.
    void OnApplicationPause(bool paused) override;
    /// Takes the reply's versus day first, then the player's versus record; a reply without them changes nothing.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    /// The first row of the bracket table whose `maxPower` exceeds the team's power; the first row when none does,
    /// none without the table.
    Engine::Ref<PlayerVsPlayerBracketsConfigRow> GetCurrentBracketRow(int32_t teamPower) const;

    /// Set once during start-up.
    const Engine::Ref<PlayerVsPlayerData>& data() const { return m_Data; }
    DebugSettings& debug() { return m_Debug; }
    /// Reads the versus tables again, as a load of the player's data does, for a match the launcher starts.
    void DebugLoadData();
    /// The player's heroes for the next match, leader first.
    const std::vector<Engine::Ref<Hero>>& selectedHeroes() const { return m_SelectedHeroes; }
    void SetHeroes(std::vector<Engine::Ref<Hero>> heroes) { m_SelectedHeroes = std::move(heroes); }
    /// True while the versus day is being reloaded in the background.
    bool isMultiplayerDataLoading() const;
    /// The loading flag and each of its later values; nothing without the background updater.
    Engine::Observable<bool> multiplayerDataLoading() const;

    /// The heroes of the last match, when every one of them can still play and none is away on a raid; none
    /// otherwise.
    std::vector<Engine::Ref<Hero>> GetPreviousHeroes() const;
    /// A hero may join a versus team: unlocked, with a dog tag left.
    static bool CanPlay(const Hero& hero);
    /// Starts looking for an opponent for the selected team; a bot takes the seat once the search has lasted its
    /// time. A restart after a lost opponent keeps a bot timer that still runs.
    void SearchForOpponent(bool isRestart);
    /// Gives up the search for a person and plays against a bot now, as the bot timer does when it runs out.
    Engine::Task<> AssignBotNow();
    /// Ends the search; nothing once the match is starting.
    void QuitSearching();
    /// The match is starting: the server was asked to start it, or has.
    bool isStarting() const { return m_Starting; }
    /// Seconds the search lasts before a bot is assigned.
    float botSearchTime() const;
    /// The longest the bot timer runs for a player past the first match, as the searching overlay estimates it.
    float maxBotTime() const;
    /// The player's first match ever, which is always against a bot found fast.
    bool isFirstMatch() const;
    /// The versus mission of the match: the one the search drew, or for a guest of a match between two people the
    /// host's, as its lobby names it; outside a search one of the day's; none without the table.
    Engine::Ref<PlayerVsPlayerMissionsConfigRow> missionRow() const;
    /// A mission of the day's environment whose leader kinds are all the day's, each as likely; the first mission,
    /// with an error, when none is; none without the table.
    /// What the lobby downloads before a search: the maps and moods of every versus mission in the table's order,
    /// then what every hero of the roster brings into a match as a leader.
    std::vector<std::string> GetAssetsToDownload() const;
    Engine::Ref<PlayerVsPlayerMissionsConfigRow> GetRandomMission() const;
    /// The mission with that id, or none.
    Engine::Ref<PlayerVsPlayerMissionsConfigRow> GetMission(int32_t id) const;
    /// A bot's match: a mission of the day and one of its moods.
    void AssignMission();
    /// The id of the versus mission played on a map's mission of that number; -1 when no row names it.
    int32_t GetMissionId(const std::string& levelName, int32_t levelMissionNumber) const;
    /// The day's match for the selected team against the room's opponent; none without the day's row.
    Engine::Ref<PlayerVsPlayerMission> CreateMission() const;
    const Engine::Ref<PlayerVsPlayerRoomManager>& roomManager() const { return m_RoomManager; }
    /// This game joined a lobby another player hosts.
    bool isGuest() const;
    const MissionResult& lastMissionResults() const { return m_LastResults; }
    /// The tokens the last match paid, as the server granted them; none before its reply.
    const Engine::Ref<GameReward>& endMissionTokens() const { return m_EndTokens; }
    bool lastMatchWasRanked() const { return m_LastRanked; }
    /// Hands the last match's rewards to the wallet, once per match.
    void ClaimRewardsLocal();

    /// Raised when a search ends without a match: closed, refused by the server, or its map not had.
    Engine::Event<> Quited;

private:
    void KeepScreenAwake();
    void LetScreenSleep();
    /// Takes the new versus day once the last one has ended.
    Engine::Task<> GetNewMultiplayerDay();
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked);
    using HeroPowerCached = Tarnwick::Core::CommandAdded<CacheHeroPowerCommand>;
    void OnHeroPowerCached(const Engine::Ref<HeroPowerCached>& added);
    Engine::Ref<PlayerVsPlayerMissionsConfig> missionsTable() const;
    void StartBotTimer(float seconds);
    /// Assigns a bot once `seconds` of real time have passed, unless the token was cancelled first.
    Engine::Task<> FindBot(float seconds, Engine::CancellationToken token);
    bool CanSearchPerson() const;
    Engine::Task<> SearchPerson(Engine::CancellationToken token);
    void OnLobbyStateChanged(LobbySearchState state);
    Engine::Task<> LoadMission();
    /// Asks the server to start the match with the selected heroes; gives whether it did.
    Engine::Task<bool> SendCreateVersusGame();
    /// The selected heroes become the match's leader and wingmen, in their order.
    void AssignSelectedHeroesToMission();
    /// Loads the match's assets and starts it; gives false, undoing nothing, when the download failed.
    Engine::Task<bool> StartCurrentMission();
    int32_t teamPower() const;
    /// Ends the person search: the room connection, the lobby and the search's flows.
    void StopPersonSearch();
    void Quit();
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    Engine::Task<> SendMatchEnd(Engine::Ref<PlayerVsPlayerMission> mission, bool won, bool forfeit);
    /// Takes the server's word on the ended match: the versus record and the rewards still to hand out.
    void UpdateDataWithEndGameResults(const EndVersusGameAction& action, bool succeeded);
    /// A match against a person: the room hears the local result, and a winner waits for the opponent's word, so
    /// that the server judges both.
    Engine::Task<> TellRoomTheResult(bool won);

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<PlayerVsPlayerLobbyManager> m_LobbyManager;
    Engine::Ref<DravikService> m_Dravik;
    Engine::CancellationSource m_SearchCancel;
    Engine::CancellationSource m_BotTimer;
    bool m_BotTimerArmed = false;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerVsPlayerData> m_Data;
    Engine::Ref<BackgroundDataUpdater> m_BackgroundUpdater;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    std::vector<Engine::Ref<Hero>> m_SelectedHeroes;
    std::vector<Engine::Ref<Hero>> m_PreviousHeroes;
    /// The mission and mood of the search's match, drawn as the search for a person starts and again for a bot:
    /// a host names them to its guest. None outside a search.
    Engine::Ref<PlayerVsPlayerMissionsConfigRow> m_Mission;
    std::string m_Scenario;
    /// The match being started or played.
    Engine::Ref<PlayerVsPlayerMission> m_CurrentMission;
    MissionResult m_LastResults;
    Engine::Ref<GameReward> m_EndTokens;
    std::vector<Engine::Ref<GameReward>> m_UnclaimedRewards;
    // Each search has its number; a flow of an earlier search finds it changed and goes no further.
    bool m_Starting = false;
    bool m_LastRanked = false;
    /// The screen stays awake from a search's start to the match's end.
    std::vector<Engine::Ref<Tarnwick::Core::ScreenTools::ScreenSleepRequest>> m_ScreenSleepLocks;
    DebugSettings m_Debug;
};

}  // namespace Kelvo::PVP
