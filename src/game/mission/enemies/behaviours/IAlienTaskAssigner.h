#pragma once
#include "engine/core/Ref.h"

namespace Kelvo {

class Zombie;

/// Gives each enemy a spawn point places its first task: to idle, to follow a path.
class IAlienTaskAssigner {
public:
    virtual ~IAlienTaskAssigner() = default;
    virtual void AssignTaskToZombie(const Engine::Ref<Zombie>& zombie) = 0;
};

}  // namespace Kelvo
