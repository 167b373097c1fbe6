#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// How the hero collection screen groups the roster.
enum class HeroFilter : int32_t { None = 0, Faction = 1, Element = 2, Tier = 3, Class = 4 };
inline void Describe(Engine::EnumType<HeroFilter>& type) {
    KELVO_ENUM_VALUES(type, HeroFilter, None, Faction, Element, Tier, Class);
}

}  // namespace Kelvo
