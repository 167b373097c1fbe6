/*
 * Keeps a player's running totals in the stored "analyticsData" record. Each public method passes
 * Change a small edit; Change reads the record, applies the edit and writes the result back.
 * Nothing is held in memory between calls, so the stored section is the state they share.
 */
#include "local/server/players/AnalyticsCounters.h"

#include <algorithm>
#include <functional>

#include "engine/data/JsonSerializer.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/records/core/AnalyticsDataRaw.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "analyticsData";

// With nothing stored yet, the record keeps its defaults and the first count starts from those.
Engine::Ref<AnalyticsDataRaw> Counters(EndpointCall& call) {
    auto record = Engine::New<AnalyticsDataRaw>();
    if (auto stored = PlayerSections::Read(call.database, call.playerId, kSection))
        Engine::JsonSerializer::ReadInto(*stored, *record);
    return record;
}

// The whole record is written back, so `change` must not write this section itself: that write
// would be lost.
void Change(EndpointCall& call, const std::function<void(AnalyticsDataRaw&)>& change) {
    auto record = Counters(call);
    change(*record);
    PlayerSections::Write(call.database, call.playerId, kSection, RecordJson(*record));
}

}  // namespace

void AnalyticsCounters::CountGame(EndpointCall& call, bool won) {
    Change(call, [won](AnalyticsDataRaw& record) {
        record.winLoseStreak = AnalyticsData::NextWinLoseStreak(record.winLoseStreak, won);
    });
}

void AnalyticsCounters::CountPurchase(EndpointCall& call, const std::string& purchaseId) {
    const int64_t now = call.now;
    Change(call, [&purchaseId, now](AnalyticsDataRaw& record) {
        record.purchaseCount += 1;
        // An id bought for the first time gets an empty entry here, which must be filled before
        // its timestamps are used.
        auto& bought = record.purchases[purchaseId];
        if (!bought) bought = Engine::New<MoneyPurchaseDataRaw>();
        bought->timestamps.push_back(now);
    });
}

void AnalyticsCounters::CountRaid(EndpointCall& call) {
    Change(call, [](AnalyticsDataRaw& record) { record.completedRaidCount += 1; });
}

void AnalyticsCounters::CountDarkZoneStage(EndpointCall& call, int32_t stageNumber) {
    Change(call, [stageNumber](AnalyticsDataRaw& record) {
        // With a best of 7, stage 5 leaves 7 and stage 9 makes it 9.
        record.bestDarkZoneStageFinished = std::max(record.bestDarkZoneStageFinished, stageNumber);
    });
}

void AnalyticsCounters::CountArenaWave(EndpointCall& call, int32_t wave) {
    Change(call, [wave](AnalyticsDataRaw& record) {
        record.bestArenaWaveFinished = std::max(record.bestArenaWaveFinished, wave);
    });
}

}  // namespace Kelvo::Local
