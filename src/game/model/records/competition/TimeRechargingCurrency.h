/*
 * Stores the state of a refilling counter without doing the refilling. No method here adds units
 * as time passes or keeps amount at or below max, so setting amount to 7 with max at 5 is
 * accepted.
 */
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A counter that refills over time.
class TimeRechargingCurrency : public Engine::Object {
public:
    static void Describe(Engine::Type<TimeRechargingCurrency>& type) {
        type.Name("Kelvo::TimeRechargingCurrency")
            .IgnoreCase()
            .Field("amount", &TimeRechargingCurrency::amount)
            .Field("buysDoneCount", &TimeRechargingCurrency::buysDoneCount)
            .Field("next", &TimeRechargingCurrency::next)
            .Field("max", &TimeRechargingCurrency::max);
    }

    int32_t amount = 0;
    int32_t buysDoneCount = 0;
    int64_t next = 0;
    int32_t max = 0;
};

}  // namespace Kelvo
