#pragma once
#include <cstdint>
#include <set>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A daily-gold purchase and the days already claimed.
class DailyGoldDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyGoldDataRaw>& type) {
        type.Name("Kelvo::DailyGoldDataRaw")
            .IgnoreCase()
            .Field("days", &DailyGoldDataRaw::days)
            .Field("gold", &DailyGoldDataRaw::gold)
            .Field("purchasedTs", &DailyGoldDataRaw::purchasedTs)
            .Field("claimed", &DailyGoldDataRaw::claimed);
    }

    /// Number of days the purchase lasts (the last day index is days - 1).

    int32_t days = 0;
    int32_t gold = 0;
    int64_t purchasedTs = 0;
    std::set<int32_t> claimed;
};

}  // namespace Kelvo
