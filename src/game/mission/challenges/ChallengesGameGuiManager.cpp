/*
 * Turns the challenges' states, which are read by polling, into events for the interface. When
 * ChallengesManager reports that its challenges are ready, the list is copied and each state is
 * stored as a baseline. DoUpdate then calls Poll at intervals, and Poll raises an event for each
 * difference from the stored state.
 */
#include "game/mission/challenges/ChallengesGameGuiManager.h"

#include "engine/core/Time.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/challenges/ChallengesManager.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(ChallengesGameGuiManager);

void ChallengesGameGuiManager::Construct(Engine::Ref<KelvoGameManager> gameManager,
                                         Engine::Ref<ChallengesManager> challengesManager) {
    m_GameManager = std::move(gameManager);
    m_ChallengesManager = std::move(challengesManager);
}

Engine::Task<> ChallengesGameGuiManager::InitAsync() {
    m_HasChallenges = false;
    // Hooked before the base's start-up is awaited, so a report raised during that wait is not
    // missed.
    if (m_ChallengesManager)
        m_ChallengesManager->ChallengesInitialized.Add(this, &ChallengesGameGuiManager::OnChallengesInitialized);
    co_await GameManager::InitAsync();
}

void ChallengesGameGuiManager::Dispose() {
    GameManager::Dispose();
    if (m_ChallengesManager)
        m_ChallengesManager->ChallengesInitialized.Remove(this, &ChallengesGameGuiManager::OnChallengesInitialized);
}

void ChallengesGameGuiManager::OnChallengesInitialized() {
    const auto mission = m_GameManager ? m_GameManager->mission() : Engine::Ref<IMission>();
    m_HasChallenges = mission && mission->hasChallenges();
    if (!m_HasChallenges) return;
    // The list is copied, so the indices in the events stay tied to these entries even if the
    // manager's own list is cleared.
    m_Challenges = m_ChallengesManager->challenges();
    m_LastStatusSuccess.clear();
    m_LastStatusFail.clear();
    for (const auto& challenge : m_Challenges) {
        // Taking the state now keeps a challenge that is settled at Init, such as the one without
        // wingmen, from being announced as a change by the first poll.
        m_LastStatusSuccess.push_back(challenge->isSuccess());
        m_LastStatusFail.push_back(challenge->failed());
    }
}

void ChallengesGameGuiManager::DoUpdate() {
    GameManager::DoUpdate();
    if (!m_HasChallenges) return;
    const double now = Engine::Time::realtimeSinceStartup();
    // The wait counts from the last poll: after one at 10.0, a frame at 10.9 does nothing and one
    // at 11.02 polls, which moves the next to 12.02 or later.
    if (now - m_LastUpdateTime < kPollSeconds) return;
    m_LastUpdateTime = now;
    Poll();
}

void ChallengesGameGuiManager::Poll() {
    for (size_t index = 0; index < m_Challenges.size() && index < m_LastStatusSuccess.size(); ++index) {
        const auto& challenge = m_Challenges[index];
        if (const bool success = challenge->isSuccess(); success != m_LastStatusSuccess[index]) {
            // Stored before raising, so a listener that calls Poll again does not get the same
            // change twice. The event carries only the index, so a listener has to ask the
            // challenge which way it turned.
            m_LastStatusSuccess[index] = success;
            ChallengeCompleted.Raise(static_cast<int>(index));
        }
        if (const bool failed = challenge->failed(); failed != m_LastStatusFail[index]) {
            m_LastStatusFail[index] = failed;
            ChallengeFailed.Raise(static_cast<int>(index));
        }
    }
}

}  // namespace Kelvo
