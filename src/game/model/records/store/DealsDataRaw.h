/*
 * Describes three lists of purchasable deals, split by period, and the limits of each deal. The
 * outer record owns no logic: it maps the lists and two end times to keys, and each entry is
 * described by the deal type in turn.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// One deal with its contents, price and limits.
class DealItemRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DealItemRaw>& type) {
        // The short keys "p" and "n" are the purchases made and the maximum, the same letters the
        // store slots use; swapping them would exchange progress and limit without any type error,
        // since both are 32-bit integers.
        type.Name("Kelvo::DealItemRaw")
            .IgnoreCase()
            .Field("rewards", &DealItemRaw::rewards)
            .Field("inapp", &DealItemRaw::inAppPrice)
            .Field("p", &DealItemRaw::purchases)
            .Field("n", &DealItemRaw::maxPurchases)
            .Field("value", &DealItemRaw::value)
            .Field("tReq", &DealItemRaw::teamLevelRequirement)
            .Field("vReq", &DealItemRaw::vipLevelRequirement)
            .Field("aReq", &DealItemRaw::allianceLevelRequirement);
    }

    // One deal can grant several rewards, unlike a store slot, which holds a single item.
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    std::string inAppPrice;
    int32_t purchases = 0;
    int32_t maxPurchases = 0;
    int32_t value = 0;
    int32_t teamLevelRequirement = 0;
    int32_t vipLevelRequirement = 0;
    int32_t allianceLevelRequirement = 0;
};

/// The daily, weekly and monthly deals.
class DealsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DealsDataRaw>& type) {
        type.Name("Kelvo::DealsDataRaw")
            .IgnoreCase()
            .Field("daily", &DealsDataRaw::daily)
            .Field("weekly", &DealsDataRaw::weekly)
            .Field("monthly", &DealsDataRaw::monthly)
            .Field("endWeeklyTimestamp", &DealsDataRaw::endWeeklyTimestamp)
            .Field("endMonthlyTimestamp", &DealsDataRaw::endMonthlyTimestamp);
    }

    std::vector<Engine::Ref<DealItemRaw>> daily;
    std::vector<Engine::Ref<DealItemRaw>> weekly;
    std::vector<Engine::Ref<DealItemRaw>> monthly;
    // Only the weekly and monthly lists have an end time in this record; the daily list has none.
    int64_t endWeeklyTimestamp = 0;
    int64_t endMonthlyTimestamp = 0;
};

}  // namespace Kelvo
