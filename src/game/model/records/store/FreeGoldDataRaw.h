/*
 * Binds the free gold claim time and claim count to their serialized keys.
 */
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The free gold claims.
class FreeGoldDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<FreeGoldDataRaw>& type) {
        type.Name("Kelvo::FreeGoldDataRaw")
            .IgnoreCase()
            .Field("claimedTs", &FreeGoldDataRaw::claimedTs)
            .Field("count", &FreeGoldDataRaw::claimedTodayCount);
    }

    int64_t claimedTs = 0;
    // Nothing in this record resets the count at a new day; that is left to its users.
    int32_t claimedTodayCount = 0;
};

}  // namespace Kelvo
