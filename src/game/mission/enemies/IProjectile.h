#pragma once
#include "engine/core/Math.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

/// Something an enemy fires that can be shot down on its way; shooters lead it by where it will be.
class IProjectile : public IGameEntity {
public:
    virtual bool isLaunched() const = 0;
    virtual Engine::Vector3 GetPositionAfter(float seconds) const = 0;
};

}  // namespace Kelvo
