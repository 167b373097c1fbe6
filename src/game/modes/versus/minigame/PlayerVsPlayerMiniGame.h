#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {
class CheckPointBase;
class CheckPoints;
class MissionEndedEvent;
class MissionStartedEvent;
class PlayerController;
class PlayerVsPlayerMission;
class SpawnPointVersusMinigame;
class ZombieSpawner;
namespace PVP {
class INetworkedPlayer;
class PlayerVsPlayerInGameManager;
class PlayerVsPlayerManager;
class PlayerVsPlayerRoomManager;
}  // namespace PVP

/// The surprises of a versus match. When the player clears a checkpoint that has versus spawn points, or, on a map
/// held from one post, passes one of the match's shares of its kills, the opponent gets its chance to send one; a
/// surprise the opponent sent comes out of the versus spawn point by the player, and costs the player one kill
/// more. Each point's enemy kind is drawn at the start from both players' seeds, so both games draw alike.
class PlayerVsPlayerMiniGame : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerMiniGame>& type) {
        type.Name("Kelvo::PlayerVsPlayerMiniGame").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerInGameManager>> inGameManager,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<PlayerController>> playerController);

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    /// The versus spawn points of the running match, in the spawner's order.
    const std::vector<Engine::Ref<SpawnPointVersusMinigame>>& possibleSpawnPoints() const {
        return m_PossibleSpawnPoints;
    }
    /// Spawns the surprise the opponent sent; none when no point fits.
    void OpenSurprise();

    /// The player may send the opponent a surprise now.
    Engine::Event<> SurpriseReadyToBeSent;
    /// A surprise from the opponent has just come out near the player.
    Engine::Event<> SurpriseWasOpened;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void AssignZombieKinds();
    void CheckCheckpoint();
    void CheckKillShares();
    Engine::Ref<SpawnPointVersusMinigame> ChooseSpawnPoint() const;
    void Listen(bool on);
    PVP::INetworkedPlayer* local() const;
    PVP::INetworkedPlayer* opponent() const;

    Engine::Ref<PVP::PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<PVP::PlayerVsPlayerInGameManager> m_InGameManager;
    Engine::Ref<PVP::PlayerVsPlayerManager> m_Versus;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<PlayerVsPlayerMission> m_Mission;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<CheckPoints> m_CheckPoints;
    Engine::Ref<CheckPointBase> m_CurrentCheckPoint;
    std::vector<Engine::Ref<SpawnPointVersusMinigame>> m_PossibleSpawnPoints;
    std::vector<int32_t> m_KillShares;
    size_t m_NextShare = 0;
    Engine::Ref<PVP::INetworkedPlayer> m_Listened;
};

}  // namespace Kelvo
