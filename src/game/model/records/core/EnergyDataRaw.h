#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The player's energy, with its refills and the time of its next point.
class EnergyDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EnergyDataRaw>& type) {
        type.Name("Kelvo::EnergyDataRaw")
            .IgnoreCase()
            .Field("amount", &EnergyDataRaw::amount)
            .Field("buysDoneCount", &EnergyDataRaw::buysDoneCount)
            .Field("next", &EnergyDataRaw::next)
            .Field("max", &EnergyDataRaw::max)
            .Field("adWatchedCount", &EnergyDataRaw::adWatchedCount);
    }

    int32_t amount = 0;
    int32_t buysDoneCount = 0;
    int64_t next = 0;
    int32_t max = 0;
    int32_t adWatchedCount = 0;
};

}  // namespace Kelvo
