/*
 * Runs the life of a mission's challenges inside the game scene. The mission start event collects
 * the scene's objects into one set of references, initialises each challenge with it and then
 * announces that they are ready. The event before the mission's end settles and unhooks them, and
 * disposing the manager has the mission make new ones.
 */
#include "game/mission/challenges/ChallengesManager.h"

#include "engine/core/Log.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/modes/missions/IMission.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(ChallengesManager);

void ChallengesManager::Construct(Ref<PlayerController> player, Ref<ZombieSpawner> zombieSpawner,
                                  Ref<ChainKillCounter> chainKillCounter) {
    m_Player = std::move(player);
    m_ZombieSpawner = std::move(zombieSpawner);
    m_ChainKillCounter = std::move(chainKillCounter);
}

Engine::Task<> ChallengesManager::InitAsync() {
    // The subscriptions are handed to disposables(), so this class has no unsubscribe code of its
    // own.
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &ChallengesManager::OnMissionStarted));
    disposables().Add(
        eventAggregator().Subscribe<BeforeMissionEndedEvent>(this, &ChallengesManager::OnBeforeMissionEnded));
    co_await GameManager::InitAsync();
}

void ChallengesManager::OnMissionStarted(const Ref<MissionStartedEvent>& started) {
    m_Mission = started->mission;
    ChallengeReferences references;
    references.player = m_Player;
    references.zombieSpawner = m_ZombieSpawner;
    references.eventAggregator = Ref<Tarnwick::Core::EventAggregator>(&eventAggregator());
    references.mission = started->mission;
    references.chainKillCounter = m_ChainKillCounter;
    references.map = started->map;
    m_Challenges.clear();
    if (m_Mission)
        for (const Ref<Challenge>& challenge : m_Mission->missionChallenges()) {
            // A slot whose kind is unknown stays empty and is not counted.
            if (!challenge) continue;
            // Every Init runs before ChallengesInitialized is raised, because
            // ChallengesGameGuiManager reads success and failure in its handler.
            challenge->Init(references);
            m_Challenges.push_back(challenge);
        }
    Engine::Log::Info("ChallengesManager: {} challenges for the mission", m_Challenges.size());
    // Raised even when there is no mission or no challenge, so listeners must cope with an empty
    // list.
    ChallengesInitialized.Raise();
}

void ChallengesManager::OnBeforeMissionEnded(const Ref<BeforeMissionEndedEvent>& ending) {
    for (const Ref<Challenge>& challenge : m_Challenges) {
        // The win has to be told before Dispose, while the challenge still has its hooks and
        // references. A lost mission skips MissionWon, so a challenge decided there, like the one
        // for finishing, gets no success.
        if (ending->playerWon) challenge->MissionWon();
        challenge->Dispose();
    }
}

void ChallengesManager::Dispose() {
    // OnDestroy also ends up here, and a second pass would make the mission regenerate its
    // challenges again.
    if (m_Disposed) return;
    m_Disposed = true;
    GameManager::Dispose();
    // After a normal end these were already disposed once, so a challenge's Dispose must bear a
    // second call. If the scene closes before the end event, this is what unhooks them.
    for (const Ref<Challenge>& challenge : m_Challenges) challenge->Dispose();
    // The next attempt gets fresh challenges; the played ones keep their results for the end flow.
    if (m_Mission) m_Mission->RegenerateChallenges();
}

}  // namespace Kelvo
