#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// How a mission ended; only `Win` counts as the player having won.
enum class GameFinishState : int32_t { Win = 0, Die = 1, Forfeit = 2, Lost = 3 };

inline void Describe(Engine::EnumType<GameFinishState>& type) {
    KELVO_ENUM_VALUES(type, GameFinishState, Win, Die, Forfeit, Lost);
}

}  // namespace Kelvo
