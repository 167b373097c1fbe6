/*
 * Turns the player's progress in a versus match into chances to send a surprise, and surprises
 * that arrive into spawned enemies. The start of a mission resets the state, gathers the versus
 * spawn points and subscribes to the local player's events. From then on the update watches either
 * checkpoints or kill shares and signals through the opponent's object, while the local player's
 * events lead to a spawn or to SurpriseReadyToBeSent. The end of the mission and disposal both
 * drop the subscription.
 */
#include "game/modes/versus/minigame/PlayerVsPlayerMiniGame.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/mission/checkpoints/CheckPoint.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/SpawnPointVersusMinigame.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/SeededRandom.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/FakeNetworkedPlayer.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(PlayerVsPlayerMiniGame);

void PlayerVsPlayerMiniGame::Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager,
                                       Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerInGameManager>> inGameManager,
                                       Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versus,
                                       Engine::Optional<Engine::Ref<PlayerController>> playerController) {
    m_RoomManager = std::move(roomManager.value);
    m_InGameManager = std::move(inGameManager.value);
    m_Versus = std::move(versus.value);
    m_PlayerController = std::move(playerController.value);
}

// Both handlers are added before the base class is awaited, so a mission that starts during that
// wait is still heard.
Engine::Task<> PlayerVsPlayerMiniGame::InitAsync() {
    disposables().Add(
        eventAggregator().Subscribe<MissionStartedEvent>(this, &PlayerVsPlayerMiniGame::OnMissionStarted));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &PlayerVsPlayerMiniGame::OnMissionEnded));
    co_await GameManager::InitAsync();
}

// Asks the room manager afresh on each call instead of keeping the pointer, so a replaced progress
// object is picked up. Null without a room manager.
PVP::INetworkedPlayer* PlayerVsPlayerMiniGame::local() const {
    return m_RoomManager ? m_RoomManager->localPlayerProgress().get() : nullptr;
}

PVP::INetworkedPlayer* PlayerVsPlayerMiniGame::opponent() const {
    return m_RoomManager ? m_RoomManager->opponentPlayerProgress().get() : nullptr;
}

void PlayerVsPlayerMiniGame::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // Lets go of the previous match's player first, so the early return below leaves no handler
    // behind.
    Listen(false);
    // Another kind of mission gives null here, which keeps DoUpdate and OpenSurprise idle for its
    // whole length.
    m_Mission = started->mission.As<PlayerVsPlayerMission>();
    m_PossibleSpawnPoints.clear();
    m_CurrentCheckPoint = {};
    if (!m_Mission || !m_RoomManager) return;
    const auto& setting = started->map ? started->map->missionSetting() : nullptr;
    // Null here makes the match use kill shares in place of checkpoints.
    m_CheckPoints = setting ? setting->checkPoints : nullptr;
    m_Spawner = started->zombieSpawner;
    const float health =
        m_Versus ? m_Versus->data()->Constant(PlayerVsPlayerConstantsIds::zombieMinigameHPMultiplier) : 1;
    const float armour =
        m_Versus ? m_Versus->data()->Constant(PlayerVsPlayerConstantsIds::zombieMinigameArmourMultiplier) : 1;
    if (m_Spawner)
        for (const auto& point : m_Spawner->allSpawnPoints())
            if (auto versusPoint = point.As<SpawnPointVersusMinigame>()) {
                // A multiplier of 0 or less falls back to 1, which leaves that value of the enemy
                // unscaled.
                versusPoint->SetMultipliers(health > 0 ? health : 1, armour > 0 ? armour : 1);
                m_PossibleSpawnPoints.push_back(std::move(versusPoint));
            }
    // Has to follow the loop above, as it draws one kind for each point collected there.
    AssignZombieKinds();
    // A map held from one post has no checkpoints: the player's shares of its kills give the opponent its chances.
    const auto requirement = setting ? setting->GetComponent<KillCountRequirement>() : nullptr;
    const int32_t required = requirement ? requirement->requiredKills : 0;
    m_KillShares.clear();
    m_NextShare = 0;
    // Shares are rounded up to whole kills: 0.25 of 30 required kills is 7.5, so the threshold is
    // 8. A share of 0 or less adds no threshold. CheckKillShares takes them in the order they are
    // added here, first trigger before second.
    if (m_Versus && !m_CheckPoints)
        for (const auto id : {PlayerVsPlayerConstantsIds::firstTriggerRequiredKillPercentage,
                              PlayerVsPlayerConstantsIds::secondTriggerRequiredKillPercentage})
            if (const float share = m_Versus->data()->Constant(id); share > 0)
                m_KillShares.push_back(static_cast<int32_t>(std::ceil(share * static_cast<float>(required))));
    // The cast is empty for an opponent that is not a FakeNetworkedPlayer, so only a bot gets a
    // chance of sending.
    if (auto bot = m_RoomManager->opponentPlayerProgress().As<PVP::FakeNetworkedPlayer>(); bot && m_Versus)
        bot->minigameChance = m_Versus->data()->Constant(PlayerVsPlayerConstantsIds::minigameBotSendChance);
    // Comes last, so a surprise that arrives at once finds its points and their enemy kinds ready.
    Listen(true);
}

void PlayerVsPlayerMiniGame::AssignZombieKinds() {
    const auto* me = local();
    const auto* other = opponent();
    // A sum does not depend on which player is the local one: seeds 5 and 9 give 14 here, and 9
    // and 5 give 14 in the other game. A player without data counts as 0.
    const int32_t seed =
        (me && me->data() ? me->data()->randomSeed : 0) + (other && other->data() ? other->data()->randomSeed : 0);
    // Both games hold the same points in the same order and draw from the same seed.
    SeededRandom random(static_cast<uint32_t>(seed));
    // The remainder keeps the draw inside the point's pool: a draw of 10 with a pool of 4 picks
    // index 2. An empty pool gets -1 and uses up no draw, so both games must agree on the pool
    // sizes for the later points to match.
    for (const auto& point : m_PossibleSpawnPoints) {
        const auto size = static_cast<uint32_t>(point->poolSize());
        point->AssignRandomZombieType(size == 0 ? -1 : static_cast<int32_t>(random.NextUInt() % size));
    }
}

// Always unsubscribes before it subscribes, so repeated calls never leave two handlers. m_Listened
// remembers the very object that was subscribed to, and the removal reaches it even if the room
// manager has moved on to another.
void PlayerVsPlayerMiniGame::Listen(bool on) {
    if (m_Listened) {
        m_Listened->SpawnSurpriseFromTheOpponent.RemoveAll(this);
        m_Listened->TriggerVersusMinigame.RemoveAll(this);
        if (auto fake = m_Listened.As<PVP::FakeNetworkedPlayer>()) fake->Stop();
        m_Listened = {};
    }
    if (!on || !m_RoomManager || !m_RoomManager->localPlayerProgress()) return;
    m_Listened = m_RoomManager->localPlayerProgress();
    m_Listened->SpawnSurpriseFromTheOpponent.Add(this, [this] { OpenSurprise(); });
    m_Listened->TriggerVersusMinigame.Add(this, [this] { SurpriseReadyToBeSent.Raise(); });
}

void PlayerVsPlayerMiniGame::DoUpdate() {
    // The two checks below call opponent() without testing it and rely on this line.
    if (!m_Mission || !opponent()) return;
    CheckCheckpoint();
    CheckKillShares();
}

void PlayerVsPlayerMiniGame::CheckCheckpoint() {
    if (!m_CheckPoints) return;
    const auto& active = m_CheckPoints->activeCheckPoint;
    // Each newly triggered checkpoint is handled once, because it is remembered as the current one
    // and skipped in later frames. One that is active but not yet triggered is not remembered, so
    // it is looked at again in the next frame.
    if (!active || active == m_CurrentCheckPoint || !active->triggered()) return;
    m_CurrentCheckPoint = active;
    for (const auto& point : m_PossibleSpawnPoints)
        if (point->playerVsPlayerTriggerPoint && point->playerVsPlayerTriggerPoint.get() == active.get())
            opponent()->TriggerVersusMinigameToOpponent();
}

void PlayerVsPlayerMiniGame::CheckKillShares() {
    // The index test comes first because m_KillShares is empty on maps with checkpoints and used
    // up after the last share.
    if (m_NextShare >= m_KillShares.size() || !m_InGameManager || !m_InGameManager->isMatchRunning()) return;
    const int32_t required = m_InGameManager->requiredKills();
    // With 30 required and 22 remaining, 8 kills are done and a threshold of 8 is reached. One
    // call passes one threshold at most; a second one reached by the same kills follows in the
    // next update.
    if (required - m_InGameManager->killsRemaining() < m_KillShares[m_NextShare]) return;
    ++m_NextShare;
    opponent()->TriggerVersusMinigameToOpponent();
}

Engine::Ref<SpawnPointVersusMinigame> PlayerVsPlayerMiniGame::ChooseSpawnPoint() const {
    const Engine::Vector3 at = m_PlayerController ? m_PlayerController->transform().position() : Engine::Vector3(0);
    // Compares the squared speed with 1, which needs no root: a velocity of (0.6, 0, 0.6) gives
    // 0.72 and counts as standing. Without a player controller the player counts as standing at
    // the origin.
    const bool standing =
        !m_PlayerController || glm::dot(m_PlayerController->velocity(), m_PlayerController->velocity()) < 1;
    Engine::Ref<SpawnPointVersusMinigame> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& point : m_PossibleSpawnPoints) {
        const auto& trigger = point->playerVsPlayerTriggerPoint;
        // For a standing player the checkpoint cleared last wins at once, whatever the distance. A
        // moving player falls through to the search for the nearest point whose checkpoint is
        // still untriggered.
        if (trigger && trigger.get() == m_CurrentCheckPoint.get() && standing) return point;
        // A point ahead on the route, or one of a map held from one post, which is always before the player.
        if (trigger && trigger->triggered()) continue;
        const float distance = glm::distance(point->transform().position(), at);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    // Still null when there are no points or all of them were passed over; OpenSurprise then drops
    // the surprise.
    return nearest;
}

void PlayerVsPlayerMiniGame::OpenSurprise() {
    Engine::Log::Info("#PlayerVsPlayerMiniGame# Spawning the zombie sent by the opponent");
    const auto point = m_Mission && m_Spawner ? ChooseSpawnPoint() : nullptr;
    // Tested before anything is counted, so a surprise that cannot come out neither reaches the
    // in-game manager nor raises the event.
    if (!point || !point->selectedZombie()) return;
    point->Spawn(m_Spawner);
    if (m_InGameManager) m_InGameManager->OnZombieSent();
    SurpriseWasOpened.Raise();
}

void PlayerVsPlayerMiniGame::OnMissionEnded(const Engine::Ref<MissionEndedEvent>&) {
    Listen(false);
    // Stops the work in DoUpdate and turns away late surprises until the next versus mission
    // starts.
    m_Mission = {};
}

void PlayerVsPlayerMiniGame::Dispose() {
    // The handlers hold a bare pointer to this object, so they must be gone from the player before
    // it is.
    Listen(false);
    GameManager::Dispose();
}

}  // namespace Kelvo
