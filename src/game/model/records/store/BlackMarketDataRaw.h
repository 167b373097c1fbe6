/*
 * Describes the black market's saved state to the engine: a list of priced slots beside two
 * counters and a shown flag. It holds data only; the slot layout comes from the store item
 * classes.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo {

/// The black market store's slots and restocks.
class BlackMarketDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<BlackMarketDataRaw>& type) {
        type.Name("Kelvo::BlackMarketDataRaw")
            .IgnoreCase()
            .Field("slots", &BlackMarketDataRaw::slots)
            .Field("restockCount", &BlackMarketDataRaw::restockCount)
            .Field("adCount", &BlackMarketDataRaw::adCount)
            .Field("shown", &BlackMarketDataRaw::shown);
    }

    // Each slot inherits the purchase limit, requirements and bought marker, and adds its own soft
    // and hard costs.
    std::vector<Engine::Ref<BlackMarketStoreItemRaw>> slots;
    int32_t restockCount = 0;
    int32_t adCount = 0;
    bool shown = false;
};

}  // namespace Kelvo
