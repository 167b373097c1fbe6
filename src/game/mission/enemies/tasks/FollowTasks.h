#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/behaviours/IAlienTaskAssigner.h"
#include "game/mission/enemies/behaviours/IZombieTask.h"
#include "game/mission/paths/WayPointPath.h"

namespace Engine {
class Transform;
}

namespace Kelvo {

/// Walks an enemy along a waypoint path, point by point, once or round and round.
class WaypointFollowTask : public Engine::Object, public IZombieTask {
public:
    WaypointFollowTask(Engine::Ref<Zombie> zombie, Engine::Ref<WayPointPath> path, float stoppingDistance, bool loop);
    /// From `Begin` to its end, even when its enemy's routines were stopped under it.
    bool isRunning() const override { return m_Running; }
    bool runBehaviourUpdate() const override { return true; }
    void Begin() override;
    void ForceEnd() override;
    Engine::Ref<IZombieTask> Duplicate(Engine::Ref<Zombie> newZombie) const override;
    int currentPointIndex() const { return m_CurrentPointIndex; }

private:
    Engine::Task<> Follow();
    void Finish();

    Engine::Ref<Zombie> m_Zombie;
    Engine::Ref<WayPointPath> m_Path;
    float m_StoppingDistanceSqr;
    int m_CurrentPointIndex = 0;
    bool m_Loop;
    bool m_Running = false;
    Engine::Routine m_ActiveCoroutine;
};

/// Marks a follower of a formation as busy while its formation agent carries it after the leader; its
/// behaviour still updates, so it strikes when the leader's point is reached. Only `ForceEnd` ends it.
class LeaderFollowTask : public Engine::Object, public IZombieTask {
public:
    explicit LeaderFollowTask(Engine::Ref<Zombie> zombie) : m_Zombie(std::move(zombie)) {}
    bool isRunning() const override { return true; }
    bool runBehaviourUpdate() const override { return true; }
    void Begin() override;
    void ForceEnd() override;
    Engine::Ref<IZombieTask> Duplicate(Engine::Ref<Zombie> newZombie) const override;

private:
    Engine::Ref<Zombie> m_Zombie;
};

/// Sends an enemy hurrying most of the way towards an object (a lure), at twice its speed, with its behaviour
/// held; only `ForceEnd` ends it.
class DumbFollow : public Engine::Object, public IZombieTask {
public:
    DumbFollow(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::Transform> toFollow);
    bool isRunning() const override { return m_Running; }
    bool runBehaviourUpdate() const override { return false; }
    void Begin() override;
    void ForceEnd() override;
    Engine::Ref<IZombieTask> Duplicate(Engine::Ref<Zombie> newZombie) const override;

    /// The share of the way to the object that the enemy goes.
    static constexpr float m_StopDist = 0.65f;

private:
    Engine::Task<> Hurry();

    const Engine::Ref<Zombie> m_Zombie;
    Engine::Ref<Engine::Transform> m_ToFollow;
    bool m_Running = false;
    Engine::Routine m_ActiveCoroutine;
};

/// Sits on a spawn point and sends the enemies it spawns along a path: always the same one, or one drawn by
/// weight for each enemy.
class WaypointFollowTaskAssigner : public Engine::Component, public IAlienTaskAssigner {
public:
    struct WaypointOption {
        static void Describe(Engine::Type<WaypointOption>& type) {
            type.Name("Kelvo::WaypointFollowTaskAssigner::WaypointOption")
                .Field("weight", &WaypointOption::weight)
                .Field("option", &WaypointOption::option);
        }
        float weight = 1;
        Engine::Ref<WayPointPath> option;
    };

    static void Describe(Engine::Type<WaypointFollowTaskAssigner>& type) {
        type.Name("Kelvo::WaypointFollowTaskAssigner")
            .Base<Engine::Component>()
            .Interface<IAlienTaskAssigner>()
            .Field("chosePathRandomly", &WaypointFollowTaskAssigner::m_ChosePathRandomly)
            .Field("path", &WaypointFollowTaskAssigner::m_Path)
            .Field("weightedPaths", &WaypointFollowTaskAssigner::weightedPaths)
            .Field("stoppingDistance", &WaypointFollowTaskAssigner::m_StoppingDistance)
            .Field("loop", &WaypointFollowTaskAssigner::m_Loop);
    }
    /// How near an enemy on the fixed path comes to each waypoint before it walks on to the next.
    static constexpr float kStoppingDistance = 1.5f;

    void AssignTaskToZombie(const Engine::Ref<Zombie>& zombie) override;
    /// Every path it may send an enemy along: the fixed one, or each of the weighted ones.
    std::vector<Engine::Ref<WayPointPath>> paths() const;
    /// The fixed path, and whether there is one (the paths are not drawn).
    bool PathIsDetermined(Engine::Ref<WayPointPath>& path) const;
    /// The weighted draw, from r in [0, sum of weights].
    const WaypointOption* Choose(float r) const;

    std::vector<WaypointOption> weightedPaths;

private:
    bool m_ChosePathRandomly = false;
    Engine::Ref<WayPointPath> m_Path;
    float m_StoppingDistance = 1.5f;
    bool m_Loop = false;
};

}  // namespace Kelvo
