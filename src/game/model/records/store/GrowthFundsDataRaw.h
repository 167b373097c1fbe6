/*
 * Describes growth funds as a map from fund id to a small progress record, which is itself
 * described under one- and two-letter keys.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// One growth fund's tier and flags.
class OneFundDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<OneFundDataRaw>& type) {
        // Here "ts" is a tier index, tierSeen, and not a timestamp as the same key is in the offer
        // purchases record.
        type.Name("Kelvo::OneFundDataRaw")
            .IgnoreCase()
            .Field("t", &OneFundDataRaw::tierIndex)
            .Field("b", &OneFundDataRaw::bought)
            .Field("s", &OneFundDataRaw::wasSeen)
            .Field("ts", &OneFundDataRaw::tierSeen);
    }

    int32_t tierIndex = 0;
    bool bought = false;
    bool wasSeen = false;
    int32_t tierSeen = 0;
};

/// The growth funds by fund id.
class GrowthFundsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<GrowthFundsDataRaw>& type) {
        type.Name("Kelvo::GrowthFundsDataRaw").IgnoreCase().Field("funds", &GrowthFundsDataRaw::funds);
    }

    // Iteration runs in sorted id order, not in the order the data was received.
    std::map<std::string, Engine::Ref<OneFundDataRaw>> funds;
};

}  // namespace Kelvo
