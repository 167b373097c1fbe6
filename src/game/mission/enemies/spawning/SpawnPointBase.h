#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/spawning/ISpawnPointDebugger.h"

namespace Kelvo {

class IAlienTaskAssigner;
class SpawnDataAssigner;
class SpawnPointArea;
class ZombieSpawner;
class ZombieType;
namespace Navigation {
class Formation;
}

/// A marker of the mission scene from which enemies enter. Its provider says when it starts; the point then says
/// what comes out, and asks the spawner to place each enemy at a random place of its area.
class SpawnPointBase : public Engine::Component {
public:
    static void Describe(Engine::Type<SpawnPointBase>& type);

    virtual bool pointEnabled() const { return true; }
    virtual bool isSpawning() const = 0;
    virtual bool depleted() const = 0;
    virtual bool isUsedAtMissionStart() const { return true; }
    virtual void Spawn(Engine::Ref<ZombieSpawner> spawner) = 0;
    virtual void StopSpawning() = 0;
    virtual std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const = 0;
    virtual void Load() {}
    /// By the objects' names; below 0 when this one comes first.
    virtual int CompareTo(const SpawnPointBase& other) const;
    virtual int32_t GetEstimatedEnemyCount() const { return 0; }
    /// Puts kinds the player has not met yet out of the point's groups.
    virtual void SwapNonIntroducedEnemies() = 0;

    void RegisterDebugger(ISpawnPointDebugger* debugger) { m_Debuggers.push_back(debugger); }
    void UnregisterDebugger(ISpawnPointDebugger* debugger);
    /// Places one enemy and announces it; none, with an error, when the spawner could not.
    Engine::Ref<Zombie> SpawnAlien(const Engine::Ref<ZombieSpawner>& spawner, const Engine::Ref<ZombieType>& kind,
                                   bool isLeader, const Engine::Ref<Navigation::Formation>& formation);
    Engine::Ref<IAlienTaskAssigner> taskAssigner() const;

    /// Each enemy this point placed.
    Engine::Event<const Engine::Ref<SpawnPointBase>&, const Engine::Ref<Zombie>&> Spawned;

protected:
    void Awake() override;
    /// Tells every debugger.
    template <class F>
    void Report(F&& report) {
        for (ISpawnPointDebugger* debugger : m_Debuggers) report(*debugger);
    }
    Engine::Ref<SpawnPointBase> self() { return Engine::Ref<SpawnPointBase>(this); }

private:
    Engine::Ref<Engine::Component> m_TaskAssigner;
    Engine::Ref<SpawnPointArea> m_SpawnPointArea;
    Engine::Ref<SpawnDataAssigner> m_SpawnDataAssigner;
    std::vector<ISpawnPointDebugger*> m_Debuggers;
};

/// A spawn point over its configuration type.
template <class T>
class SpawnPointBaseOf : public SpawnPointBase {
public:
    T config;
};

}  // namespace Kelvo
