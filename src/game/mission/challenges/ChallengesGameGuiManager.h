#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class Challenge;
class ChallengesManager;
class KelvoGameManager;

/// Watches the running mission's challenges once a second of real time, so the poll goes on while the game is
/// paused, and tells by index whenever one turns successful or failed, or back. The HUD's challenge widget listens.
class ChallengesGameGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ChallengesGameGuiManager>& type) {
        type.Name("Kelvo::ChallengesGameGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<ChallengesManager> challengesManager);
    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    /// The index, in the mission's list, of a challenge whose success changed.
    Engine::Event<int> ChallengeCompleted;
    /// The index of a challenge whose failure changed.
    Engine::Event<int> ChallengeFailed;

    /// Compares every challenge with its last seen state and raises the events of those that changed.
    void Poll();

private:
    static constexpr double kPollSeconds = 1.0;

    void OnChallengesInitialized();

    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<ChallengesManager> m_ChallengesManager;
    bool m_HasChallenges = false;
    std::vector<Engine::Ref<Challenge>> m_Challenges;
    std::vector<bool> m_LastStatusSuccess;
    std::vector<bool> m_LastStatusFail;
    double m_LastUpdateTime = 0;
};

}  // namespace Kelvo
