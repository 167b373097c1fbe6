/*
 * Carries analytics counters along with a map of real-money purchases, each entry listing its
 * purchase times. The members are plain storage: nothing here raises a count when a purchase is
 * added, or moves the latest data time to the previous one.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// When one product was bought with real money.
class MoneyPurchaseDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<MoneyPurchaseDataRaw>& type) {
        type.Name("Kelvo::MoneyPurchaseDataRaw").IgnoreCase().Field("ts", &MoneyPurchaseDataRaw::timestamps);
    }

    std::vector<int64_t> timestamps;
};

/// Counters the server keeps for analytics: purchases, best results, streaks.
class AnalyticsDataRaw : public Engine::Object {
public:
    // Mind the crossed names: the key "purchases" belongs to the number purchaseCount, while the
    // member called purchases has the key "purchasesMap". Pairing them by name would put a number
    // where a map is expected.
    static void Describe(Engine::Type<AnalyticsDataRaw>& type) {
        type.Name("Kelvo::AnalyticsDataRaw")
            .IgnoreCase()
            .Field("purchases", &AnalyticsDataRaw::purchaseCount)
            .Field("getDataTime", &AnalyticsDataRaw::latestGetPlayerDataTime)
            .Field("prevGetDataTime", &AnalyticsDataRaw::previousGetPlayerDataTime)
            .Field("bestDarkZoneStageFinished", &AnalyticsDataRaw::bestDarkZoneStageFinished)
            .Field("bestArenaWaveFinished", &AnalyticsDataRaw::bestArenaWaveFinished)
            .Field("completedRaidCount", &AnalyticsDataRaw::completedRaidCount)
            .Field("purchasesMap", &AnalyticsDataRaw::purchases)
            .Field("winLoseStreak", &AnalyticsDataRaw::winLoseStreak);
    }

    int32_t purchaseCount = 0;
    int64_t latestGetPlayerDataTime = 0;
    int64_t previousGetPlayerDataTime = 0;
    int32_t bestDarkZoneStageFinished = 0;
    int32_t bestArenaWaveFinished = 0;
    int32_t completedRaidCount = 0;
    // Each entry keeps a list of times, so three purchases under one key can be three timestamps
    // in a single record. The number of map entries is therefore not the number of purchases, and
    // purchaseCount is not derived from it.
    std::map<std::string, Engine::Ref<MoneyPurchaseDataRaw>> purchases;
    int32_t winLoseStreak = 0;
};

}  // namespace Kelvo
