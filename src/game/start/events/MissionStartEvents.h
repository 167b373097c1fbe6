#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/start/events/CollectedTasks.h"

namespace Kelvo {

class IMission;
class Map;
class ZombieSpawner;

/// Raised by the map right after the game is initialised: components that must finish loading before the
/// mission starts hand their tasks to `WaitForLoad` while it is published.
class LoadingMissionComponentsEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<LoadingMissionComponentsEvent>& type) {
        type.Name("Kelvo::LoadingMissionComponentsEvent");
    }
    LoadingMissionComponentsEvent(Engine::Ref<Map> forMap, Engine::Ref<IMission> forMission)
        : map(std::move(forMap)), mission(std::move(forMission)) {}

    void WaitForLoad(Engine::Task<> task) { m_Loaders.Add(std::move(task)); }
    Engine::Task<> WaitForAllTasks() const { return m_Loaders.WaitForAll(); }

    Engine::Ref<Map> map;
    Engine::Ref<IMission> mission;

private:
    CollectedTasks m_Loaders;
};

/// Raised after the game has started and before the mission runs, so that a mode can hold the start (the
/// versus mode waits for the other players).
class BeforeMissionStartDelay : public Engine::Object {
public:
    static void Describe(Engine::Type<BeforeMissionStartDelay>& type) { type.Name("Kelvo::BeforeMissionStartDelay"); }
    explicit BeforeMissionStartDelay(Engine::Ref<IMission> forMission) : m_Mission(std::move(forMission)) {}

    void AddTask(Engine::Task<> task) { m_Tasks.Add(std::move(task)); }
    Engine::Task<> WaitForAllTasks() const { return m_Tasks.WaitForAll(); }

    const Engine::Ref<IMission>& mission() const { return m_Mission; }
    void mission(Engine::Ref<IMission> value) { m_Mission = std::move(value); }

private:
    CollectedTasks m_Tasks;
    Engine::Ref<IMission> m_Mission;
};

/// The mission is ready and running.
class MissionStartedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionStartedEvent>& type) { type.Name("Kelvo::MissionStartedEvent"); }
    Engine::Ref<IMission> mission;
    Engine::Ref<Map> map;
    Engine::Ref<ZombieSpawner> zombieSpawner;
};

}  // namespace Kelvo
