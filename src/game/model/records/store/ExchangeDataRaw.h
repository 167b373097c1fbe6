/*
 * Binds the exchange's two spin counters and one free-spin time to their serialized keys, with no
 * logic of its own.
 */
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The exchange's spins.
class ExchangeDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<ExchangeDataRaw>& type) {
        type.Name("Kelvo::ExchangeDataRaw")
            .IgnoreCase()
            .Field("spins", &ExchangeDataRaw::spins)
            .Field("freeSpins", &ExchangeDataRaw::freeSpins)
            .Field("freeSpinTs", &ExchangeDataRaw::freeSpinTimestamp);
    }

    // Two separate counters: nothing here adds freeSpins into spins or keeps them in step.
    int32_t spins = 0;
    int32_t freeSpins = 0;
    int64_t freeSpinTimestamp = 0;
};

}  // namespace Kelvo
