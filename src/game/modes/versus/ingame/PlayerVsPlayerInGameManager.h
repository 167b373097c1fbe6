#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/runtime/GameFinishState.h"
#include "game/modes/versus/ingame/InGameBotBehaviour.h"

namespace Kelvo {
struct DamageInfo;
class BeforeMissionEndedEvent;
class BulletFollowCamera;
class DestroyableObject;
class IntroductionControllerEnemy;
class CheckPoints;
class LoadingMissionComponentsEvent;
class MissionEndedEvent;
class PlayerController;
class MissionStartedEvent;
class PlayerVsPlayerMission;
class DravikService;
class TimeScaler;
class Zombie;
class ZombieSpawner;
}  // namespace Kelvo

namespace Kelvo::PVP {

class INetworkedPlayer;
class PlayerVsBotManager;
class PlayerVsPlayerManager;
class PlayerVsBotProgressData;
class PlayerVsPlayerRoomManager;

/// Runs a versus match in the game scene: holds the game still until the agreed start, counts the kills the
/// player still needs into the local player's record, and moves the bot's record along its kill times. It only
/// claims: the local player's win once its kills are cleared, its death when it dies, and the bot's win once the
/// bot has cleared its own; the versus end conditions of the mission end the match from the granted claims and
/// the forfeits. Against a person the opponent's record comes through the room, and an opponent who left the room
/// for good has given up.
class PlayerVsPlayerInGameManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerInGameManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerInGameManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<PlayerVsBotManager>> botManager,
                   Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
                   Engine::Optional<Engine::Ref<PlayerController>> playerController,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<DravikService>> dravikService,
                   Engine::Optional<Engine::Ref<BulletFollowCamera>> bulletCamera = {},
                   Engine::Optional<Engine::Ref<IntroductionControllerEnemy>> enemyIntroduction = {});

    /// Seconds the send button stays at each of the bot's trigger points.
    static constexpr double kSendSeconds = 3;

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    /// The running match, or none.
    const Engine::Ref<PlayerVsPlayerMission>& mission() const { return m_Mission; }
    /// The bot of a running match against one; none against a person.
    const Engine::Ref<InGameBotBehaviour>& bot() const { return m_Bot; }
    /// The agreed start has passed; false again once the match is over.
    bool missionHasStarted() const { return m_MissionHasStarted; }
    /// Game seconds since the match's start.
    double timeSinceMissionStarted() const;
    /// Seconds left before the match starts; 0 or less once it has.
    double timeToMatchStart() const;
    /// The kills the local player still needs; 0 outside a match.
    int32_t killsRemaining() const;
    /// The match's required kills; 0 outside a match.
    int32_t requiredKills() const { return m_Mission ? m_RequiredKills : 0; }
    /// Past the agreed start and not yet ended.
    bool isMatchRunning() const { return m_Mission && m_MissionHasStarted && !m_Ended; }
    /// A surprise the opponent sent has come out near the player: one kill more to make, and the kill it costs
    /// is no kill of the mission's own in the recording.
    void OnZombieSent();
    /// The player may send the bot a zombie now: the bot has just passed one of its trigger points.
    bool canSendSurprise() const;
    /// Seconds left of the chance to send; 0 without one.
    double sendTimeLeft() const;
    /// One zombie more for the bot to kill; nothing outside a send's moment.
    void SendSurprise();
    /// A counted pause of the match: the game stands still while any is held.
    void Pause(bool paused);
    /// The local player's claims; each ends with whether it was granted.
    Engine::Task<bool> ConfirmWinner();
    Engine::Task<bool> ConfirmDeath();

private:
    void OnMissionLoading(const Engine::Ref<LoadingMissionComponentsEvent>& loading);
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    /// The match's time is taken while it is still running.
    void OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>& ending);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnAlienKilled(const Engine::Ref<Zombie>& alien);
    void OnPlayerDead(const Engine::Ref<DestroyableObject>& health, const DamageInfo& damage);
    void OnHealthChanged(const std::optional<DamageInfo>& damage);
    /// Keeps the player's own kill times of a won match, or lets them go.
    void EndRecording(bool won);
    PlayerVsBotProgressData* recordings() const;
    /// The match stands still until the room's clock passes the agreed start, checked once a frame.
    Engine::Task<> WaitForMatchStart(Engine::CancellationToken token);
    void StartMatch();
    /// The send button shows for a few seconds.
    void OfferSend();
    /// The local player's record counts the checkpoints cleared, for the opponent's game.
    void UpdateCheckPointNumber();
    void FollowBot();
    void StartBot(int32_t required);
    InGameBotBehaviour::Settings BotSettings(int32_t required) const;
    void FollowPerson();
    void ReleasePause();
    void Stop();

    Engine::Ref<PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<PlayerVsBotManager> m_BotManager;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<BulletFollowCamera> m_BulletCamera;
    Engine::Ref<IntroductionControllerEnemy> m_EnemyIntroduction;
    Engine::Ref<DestroyableObject> m_Health;
    Engine::Ref<INetworkedPlayer> m_Local;
    Engine::Ref<PlayerVsPlayerManager> m_Versus;
    Engine::Ref<DravikService> m_Dravik;
    Engine::Ref<PlayerVsPlayerMission> m_Mission;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<CheckPoints> m_CheckPoints;
    Engine::Ref<InGameBotBehaviour> m_Bot;
    double m_StartTime = 0;
    double m_SendUntil = 0;
    bool m_MissionHasStarted = false;
    bool m_HoldsPause = false;
    std::optional<Engine::CancellationSource> m_StartWait;
    int32_t m_Pauses = 0;
    int32_t m_RequiredKills = 0;
    bool m_Ended = false;
};

}  // namespace Kelvo::PVP
