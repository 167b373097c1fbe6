#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/AnalyticsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: counters the server keeps for analytics: purchases, best results, streaks.
/// The product managers count a store purchase and record its time at once; the next reply brings the server's.
class AnalyticsData : public Tarnwick::Core::DataAccessObject<AnalyticsData, AnalyticsDataRaw> {
public:
    static void Describe(Engine::Type<AnalyticsData>& type) { type.Name("Kelvo::AnalyticsData"); }

    /// The store purchases counted so far.
    int32_t purchasesCount() const { return raw().purchaseCount; }
    void SetPurchasesCount(int32_t count) { rawData().purchaseCount = count; }
    /// Adds a time to the purchase history of an id (an offer, a pack, a plan, a deal product, a fund).
    void RegisterPurchaseTime(const std::string& purchaseId, int64_t timestamp);
    /// The recorded times of an id, or none.
    std::optional<std::vector<int64_t>> GetPurchaseTimes(const std::string& purchaseId) const;
};

}  // namespace Kelvo
