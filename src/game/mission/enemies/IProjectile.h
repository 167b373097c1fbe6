#pragma once
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

/// Something an enemy fires that can be shot down on its way.
// TODO(enemies): the enemies' projectiles.
class IProjectile : public IGameEntity {};

}  // namespace Kelvo
