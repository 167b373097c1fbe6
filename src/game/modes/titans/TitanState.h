#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo::Alliances {

/// Where an alliance titan stands in its cycle, as the player sees it.
enum class TitanState : int32_t {
    Locked = 0,
    Open = 1,
    Spawned = 2,
    Submitting = 3,
    NotClaimed = 4,
    Escaped = 5,
    Cooldown = 6,
    Processing = 7
};

inline void Describe(Engine::EnumType<TitanState>& type) {
    KELVO_ENUM_VALUES(type, TitanState, Locked, Open, Spawned, Submitting, NotClaimed, Escaped, Cooldown, Processing);
}

}  // namespace Kelvo::Alliances
