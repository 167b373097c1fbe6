#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// What a card counts towards: a hero, a hero item, or an ascension catalyst.
enum class CardType : int32_t { Hero = 0, Item = 1, Catalyst = 2 };
inline void Describe(Engine::EnumType<CardType>& type) { KELVO_ENUM_VALUES(type, CardType, Hero, Item, Catalyst); }

}  // namespace Kelvo
