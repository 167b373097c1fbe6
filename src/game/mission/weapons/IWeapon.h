#pragma once
#include "engine/core/Ref.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

/// Anything that fires or throws something that can hurt; hits and kills are credited to its owner.
class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual Engine::Ref<IGameEntity> owner() const = 0;
    virtual void owner(Engine::Ref<IGameEntity> value) = 0;
};

}  // namespace Kelvo
