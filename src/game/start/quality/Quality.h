#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// The graphics quality levels, from the weakest to the strongest. Device rules never pick `Shitty`; only a
/// slow frame rate lowers a device to it.
enum class Quality : int32_t { Shitty = 0, Lowest = 1, Low = 2, Good = 3, Best = 4 };
inline void Describe(Engine::EnumType<Quality>& type) { KELVO_ENUM_VALUES(type, Quality, Shitty, Lowest, Low, Good, Best); }

/// The least texture reduction of a device; the value is the texture mip limit.
enum class TextureResolution : int32_t { Hd = 0, Sd = 1, Quater = 2 };
inline void Describe(Engine::EnumType<TextureResolution>& type) {
    KELVO_ENUM_VALUES(type, TextureResolution, Hd, Sd, Quater);
}

}  // namespace Kelvo
