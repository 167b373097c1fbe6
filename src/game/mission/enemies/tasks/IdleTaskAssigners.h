/*
 * Declares the components that keep spawned enemies idle: an abstract base with the trigger and
 * the mission references, and the concrete kinds that add parameters and, for the strolling ones,
 * a path. The base runs the whole assignment and calls `MakeTask` for the one step that differs. A
 * new kind therefore needs its own fields, a `Describe` that names the base, and a `MakeTask`.
 */
#pragma once
#include "engine/scene/Component.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/behaviours/IAlienTaskAssigner.h"
#include "game/mission/enemies/behaviours/IZombieTask.h"
#include "game/mission/enemies/tasks/IdleTaskParams.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

class IdleTaskCore;
class Map;
class MissionSetting;
class PlayerController;
class ZombieSpawner;

/// Sits on a spawn point and keeps the enemies it spawns idle until they are provoked; an optional trigger
/// wakes them when an awake enemy walks into it.
class IdleTaskAssigner : public Engine::Component, public IAlienTaskAssigner {
public:
    static void Describe(Engine::Type<IdleTaskAssigner>& type) {
        // The quoted names are separate from the member names, as with "path" for `m_Path` below,
        // so renaming a member leaves them as they are. The references given to `Construct` aren't
        // described.
        type.Name("Kelvo::IdleTaskAssigner")
            .Base<Engine::Component>()
            .Interface<IAlienTaskAssigner>()
            .Field("detectionTrigger", &IdleTaskAssigner::detectionTrigger);
    }
    // Must come before the first enemy is assigned: the tasks receive these references when they
    // are made, and one made earlier would hold nulls.
    void Construct(Engine::Ref<ZombieSpawner> zombieSpawner, Engine::Ref<PlayerController> playerController,
                   Engine::Ref<Map> map);
    void AssignTaskToZombie(const Engine::Ref<Zombie>& zombie) override;

    // May be null, and then no hook is made. One trigger serves all enemies of this assigner, each
    // through its own hook.
    Engine::Ref<DestroyableObjectsTrigger> detectionTrigger;

protected:
    // Called once for each assigned enemy, which is never null here. It must return a task and not
    // null, since the detection hook subscribes to the result at once.
    virtual Engine::Ref<IdleTaskCore> MakeTask(const Engine::Ref<Zombie>& zombie) const = 0;
    Engine::Ref<MissionSetting> missionSetting() const;

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<Map> m_Map;
};

/// Keeps its enemies standing, sleeping or eating.
class StandIdleTaskAssigner : public IdleTaskAssigner {
public:
    static void Describe(Engine::Type<StandIdleTaskAssigner>& type) {
        // Naming the base brings in "detectionTrigger", so only the kind's own fields are listed.
        type.Name("Kelvo::StandIdleTaskAssigner")
            .Base<IdleTaskAssigner>()
            .Field("parameters", &StandIdleTaskAssigner::parameters);
    }
    StandIdleTaskParams parameters;

protected:
    Engine::Ref<IdleTaskCore> MakeTask(const Engine::Ref<Zombie>& zombie) const override;
};

/// Strolls its enemies along a path.
class WalkIdleTaskAssigner : public IdleTaskAssigner {
public:
    static void Describe(Engine::Type<WalkIdleTaskAssigner>& type) {
        type.Name("Kelvo::WalkIdleTaskAssigner")
            .Base<IdleTaskAssigner>()
            .Field("parameters", &WalkIdleTaskAssigner::parameters)
            .Field("path", &WalkIdleTaskAssigner::m_Path);
    }
    IdleTaskWalkParameters parameters;

protected:
    Engine::Ref<IdleTaskCore> MakeTask(const Engine::Ref<Zombie>& zombie) const override;

private:
    // Has no setter; it is filled through the described field "path".
    Engine::Ref<WayPointPath> m_Path;
};

/// Strolls its enemies along a path; provoked, they run about it.
class WalkIdleAndRunAroundTaskAssigner : public IdleTaskAssigner {
public:
    static void Describe(Engine::Type<WalkIdleAndRunAroundTaskAssigner>& type) {
        type.Name("Kelvo::WalkIdleAndRunAroundTaskAssigner")
            .Base<IdleTaskAssigner>()
            .Field("parameters", &WalkIdleAndRunAroundTaskAssigner::parameters)
            .Field("path", &WalkIdleAndRunAroundTaskAssigner::m_Path);
    }
    IdleTaskWalkAndRunAroundParameters parameters;

protected:
    Engine::Ref<IdleTaskCore> MakeTask(const Engine::Ref<Zombie>& zombie) const override;

private:
    // Belongs to this class alone: it derives from the base and not from `WalkIdleTaskAssigner`,
    // so a change to that class's path or parameters doesn't reach it.
    Engine::Ref<WayPointPath> m_Path;
};

}  // namespace Kelvo
