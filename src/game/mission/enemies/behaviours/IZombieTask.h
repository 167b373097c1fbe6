#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class Zombie;

/// Why a task ended.
enum class TaskEndReason : int32_t { InitializationError = 0, Success = 1, Failed = 2, Cancelled = 3 };

/// Work that drives an enemy instead of, or beside, its behaviour for a while: to idle, to follow a path. The
/// enemy runs the newest of its tasks; a task cut short by a newer one runs again once that has ended.
class IZombieTask {
public:
    virtual ~IZombieTask() = default;
    virtual bool isRunning() const = 0;
    /// Whether the behaviour's frame update still runs while this task holds the enemy.
    virtual bool runBehaviourUpdate() const = 0;
    virtual void Begin() = 0;
    /// Ends the task at once; it then tells `OnFinished` so, with `Cancelled`.
    virtual void ForceEnd() = 0;
    /// A fresh copy of the task for another enemy, which takes it over.
    virtual Engine::Ref<IZombieTask> Duplicate(Engine::Ref<Zombie> newZombie) const = 0;

    Engine::Event<TaskEndReason> OnFinished;
};

}  // namespace Kelvo
