#pragma once
#include "engine/core/OrderedMap.h"

#include "engine/core/Math.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class MissionStartedEvent;
class PlayerController;
class Zombie;
class ZombieSpawner;

/// Watches the ordinary enemies of a running mission: one that has got nowhere for more than five seconds where
/// the player cannot see it is placed anew at its spawn, twice at most, and the third time it dies.
class StuckZombieChecker : public Tarnwick::Core::GameManager {
public:
    static constexpr float StuckTimeTreshHold = 5.0f;
    /// How far an enemy must get from where it last made headway for it to count as moving.
    static constexpr float HeadwayDistance = 1.0f;

    struct StuckZombieInfo {
        /// Where the enemy last made headway.
        Engine::Vector3 m_Position{0};
        double m_LastMovedTime = 0;
        int respawnCount = 0;
    };

    static void Describe(Engine::Type<StuckZombieChecker>& type) {
        type.Name("Kelvo::StuckZombieChecker").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> playerController);
    Engine::Task<> InitAsync() override;

    /// One check of every tracked enemy, as the routine makes each second.
    void Check();
    const Engine::OrderedMap<Engine::Ref<Zombie>, StuckZombieInfo>& tracked() const { return m_SpawnedZombies; }

private:
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnAlienSpawned(const Engine::Ref<Zombie>& zombie);
    void OnAlienKilled(const Engine::Ref<Zombie>& zombie);
    Engine::Task<> CheckEverySecond();
    bool IsVisible(const Zombie& zombie) const;
    void RespawnOrKill(const Engine::Ref<Zombie>& zombie, StuckZombieInfo& info);

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::OrderedMap<Engine::Ref<Zombie>, StuckZombieInfo> m_SpawnedZombies;
    Engine::Routine m_Checking;
};

}  // namespace Kelvo
