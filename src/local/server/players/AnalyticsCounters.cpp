#include "local/server/players/AnalyticsCounters.h"

#include "engine/data/JsonSerializer.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/records/core/AnalyticsDataRaw.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "analyticsData";

Engine::Ref<AnalyticsDataRaw> Counters(EndpointCall& call) {
    auto record = Engine::New<AnalyticsDataRaw>();
    if (auto stored = PlayerSections::Read(call.database, call.playerId, kSection))
        Engine::JsonSerializer::ReadInto(*stored, *record);
    return record;
}

}  // namespace

void AnalyticsCounters::CountGame(EndpointCall& call, bool won) {
    auto record = Counters(call);
    record->winLoseStreak = AnalyticsData::NextWinLoseStreak(record->winLoseStreak, won);
    PlayerSections::Write(call.database, call.playerId, kSection, RecordJson(*record));
}

}  // namespace Kelvo::Local
