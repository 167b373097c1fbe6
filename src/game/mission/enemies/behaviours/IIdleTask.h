#pragma once
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/behaviours/IZombieTask.h"

namespace Kelvo {

/// Marks the tasks of an enemy that has not noticed the player yet (standing, wandering); shooters leave such
/// enemies for later.
class IIdleTask {
public:
    virtual ~IIdleTask() = default;
};

/// Whether the enemy's active task is an idle one.
inline bool IsIdle(const Zombie& zombie) {
    const auto& task = zombie.activeTask();
    return task && dynamic_cast<const IIdleTask*>(task.get()) != nullptr;
}

}  // namespace Kelvo
