#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"
#include "framework/core/events/EventAggregator.h"

namespace Kelvo {

class MissionStartedEvent;
class PlayerController;
class SpawnPointBase;
class ZombieSpawner;

/// Turns a player who stands still by a designer's list of steps, run one after another from the mission's start:
/// waits, turns to an angle, waits for a spawn point or for the enemies to die.
class StaticPlayerRotationController : public Engine::Component {
public:
    /// One step of the list; it ends when what it waits for has happened.
    class IRotationStep : public Engine::Object {
    public:
        static void Describe(Engine::Type<IRotationStep>& type) {
            type.Name("Kelvo::StaticPlayerRotationController::IRotationStep");
        }
        virtual Engine::Task<> ExecuteStepAsync() = 0;
    };

    class WaitForSeconds : public IRotationStep {
    public:
        static void Describe(Engine::Type<WaitForSeconds>& type);
        Engine::Task<> ExecuteStepAsync() override;
        float waitDuration = 1;
    };

    /// Turns the player to a yaw; the view turns along by as much again.
    class RotateToAngle : public IRotationStep {
    public:
        static void Describe(Engine::Type<RotateToAngle>& type);
        void Construct(Engine::Ref<PlayerController> playerController);
        Engine::Task<> ExecuteStepAsync() override;
        float lookAngle = 0;
        float rotationDuration = 0;

    private:
        Engine::Ref<PlayerController> m_PlayerController;
    };

    enum class SpawnTrigger : int32_t { SpawningStarted = 0, SpawningStopped = 1 };

    /// Waits until a spawn point starts spawning, or until it is spent.
    class WaitForSpawnPoint : public IRotationStep {
    public:
        static void Describe(Engine::Type<WaitForSpawnPoint>& type);
        Engine::Task<> ExecuteStepAsync() override;
        Engine::Ref<SpawnPointBase> spawnPoint;
        SpawnTrigger trigger = SpawnTrigger::SpawningStarted;
    };

    /// Waits until the spawner's active spawn points are complete.
    class WaitForEnemiesToDie : public IRotationStep {
    public:
        static void Describe(Engine::Type<WaitForEnemiesToDie>& type);
        void Construct(Engine::Ref<ZombieSpawner> zombieSpawner) { m_ZombieSpawner = std::move(zombieSpawner); }
        Engine::Task<> ExecuteStepAsync() override;

    private:
        Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    };

    static void Describe(Engine::Type<StaticPlayerRotationController>& type) {
        type.Name("Kelvo::StaticPlayerRotationController")
            .Base<Engine::Component>()
            .Field("steps", &StaticPlayerRotationController::steps);
    }
    void Construct(Engine::Ref<Engine::Container> container,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    std::vector<Engine::Ref<IRotationStep>> steps;

private:
    void OnDestroy() override { m_MissionStartedEvent.Dispose(); }
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    Engine::Task<> RunSteps();

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Disposable m_MissionStartedEvent;
};

void Describe(Engine::EnumType<StaticPlayerRotationController::SpawnTrigger>& type);

}  // namespace Kelvo
