/*
 * Binds two 32-bit counters, the VIP level and the points, to keys of the same names; both start
 * at 0 in a new record.
 */
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The player's VIP level and points.
class VipDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<VipDataRaw>& type) {
        type.Name("Kelvo::VipDataRaw")
            .IgnoreCase()
            .Field("level", &VipDataRaw::level)
            .Field("points", &VipDataRaw::points);
    }

    int32_t level = 0;
    int32_t points = 0;
};

}  // namespace Kelvo
