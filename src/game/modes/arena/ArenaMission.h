#pragma once
#include "engine/core/Object.h"
#include "game/modes/arena/ArenaMissionBase.h"

namespace Kelvo {

/// A run of the day's arena: the player's bracket's map, from the last checkpoint up to its boss.
class ArenaMission : public Engine::Object, public ArenaMissionBase {};

}  // namespace Kelvo
