#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/AnalyticsDataRaw.h"
#include "local/server/players/PlayerSections.h"

// Counters for analytics: nothing counted at first; each player-data request moves the time of the one before
// into "prevGetDataTime" and stamps its own.
namespace Kelvo::Local {

namespace {

Engine::Json StartingAnalytics(const EndpointCall&) { return RecordJson(AnalyticsDataRaw()); }

void StampRequest(EndpointCall& call, Engine::Json& playerData) {
    auto record = Engine::JsonSerializer::Read<Engine::Ref<AnalyticsDataRaw>>(
        PlayerSections::ReadOrStart(call, "analyticsData", StartingAnalytics));
    // A section that starts the player's records fills every section once more within the same request: the
    // request is stamped once.
    if (record->latestGetPlayerDataTime != call.now)
        record->previousGetPlayerDataTime = record->latestGetPlayerDataTime;
    record->latestGetPlayerDataTime = call.now;
    playerData["analyticsData"] = RecordJson(*record);
    PlayerSections::Write(call.database, call.playerId, "analyticsData", playerData["analyticsData"]);
}

const bool analyticsSection = (ServerEndpoints::AddSection("analyticsData", StampRequest), true);

}  // namespace

}  // namespace Kelvo::Local
