#pragma once
#include <string>

#include "game/mission/tutorial/TutorialGameManagerBase.h"

namespace Kelvo {

class AutoPlay;
class DamagingProjectile;
class RockThrowBehaviour;
class TimeScaler;
class Zombie;
class ZombieSpawner;

/// Teaches shooting down a boss's rocks in the sixth campaign mission: each throw slows time while the rock flies,
/// and the player's gun keeps its pace, until one rock is shot down.
class TutorialBossGameManager : public TutorialGameManagerBase {
public:
    static constexpr int bossTutorialMissionNumber = 6;

    static void Describe(Engine::Type<TutorialBossGameManager>& type) {
        type.Name("Kelvo::TutorialBossGameManager").Base<TutorialGameManagerBase>();
    }
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> zombieSpawner,
                   Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
                   Engine::Optional<Engine::Ref<AutoPlay>> autoPlay);

    std::string tutorialId() const override;

protected:
    bool CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const override;
    Engine::Task<> TutorialRoutine() override;
    void TutorialFinished() override;

private:
    void OnEnemySpawned(const Engine::Ref<Zombie>& enemy);
    void OnProjectileThrew(const Engine::Ref<DamagingProjectile>& projectile);
    bool RockInFlight() const;
    bool RockAlive() const;
    void SlowMotion(bool on);
    void StopListening();

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<Zombie> m_Boss;
    Engine::Ref<RockThrowBehaviour> m_Behaviour;
    Engine::Ref<DamagingProjectile> m_CurrentProjectile;
    bool m_ListeningToSpawns = false;
};

}  // namespace Kelvo
