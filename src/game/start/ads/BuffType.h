#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// The bonus a mission starts with after a paid-out mission-buff ad.
enum class BuffType : int32_t { None = 0, Damage = 1, Health = 2, NoReload = 3 };

inline void Describe(Engine::EnumType<BuffType>& type) {
    KELVO_ENUM_VALUES(type, BuffType, None, Damage, Health, NoReload);
}

}  // namespace Kelvo
