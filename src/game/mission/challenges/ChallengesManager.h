#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/challenges/Challenge.h"

namespace Kelvo {

class BeforeMissionEndedEvent;
class ChainKillCounter;
class MissionStartedEvent;
class PlayerController;
class ZombieSpawner;

/// Wires the running mission's challenges to the game scene when it starts and settles them when it ends.
class ChallengesManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ChallengesManager>& type) {
        type.Name("Kelvo::ChallengesManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<ZombieSpawner> zombieSpawner,
                   Engine::Ref<ChainKillCounter> chainKillCounter);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The running mission's challenges, in slot order; empty slots are left out.
    const std::vector<Engine::Ref<Challenge>>& challenges() const { return m_Challenges; }
    /// Once a mission start, after every challenge is hooked.
    Engine::Event<> ChallengesInitialized;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>& ending);
    void OnDestroy() override { Dispose(); }

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
    Engine::Ref<IMission> m_Mission;
    std::vector<Engine::Ref<Challenge>> m_Challenges;
    bool m_Disposed = false;
};

}  // namespace Kelvo
