/*
 * Stores a record together with the local day it was kept on, as one more player section. Read
 * compares that day with today, so an outdated record needs no deletion.
 */
#include "local/server/players/YesterdaysRecord.h"

#include "local/server/ServerEndpoints.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

void YesterdaysRecord::Keep(EndpointCall& call, const std::string& key, const Engine::Json& record) {
    Engine::Json kept = Engine::Json::Object();
    kept["day"] = PlayerClock::Today(call);
    kept["record"] = record;
    PlayerSections::Write(call.database, call.playerId, key, kept);
}

std::optional<Engine::Json> YesterdaysRecord::Read(EndpointCall& call, const std::string& key) {
    const auto kept = PlayerSections::Read(call.database, call.playerId, key);
    const Engine::Json* day = kept ? kept->Find("day") : nullptr;
    const Engine::Json* record = kept ? kept->Find("record") : nullptr;
    // A body that lacks either field counts as none, just like one of another day.
    if (!day || !record || !day->IsNumber() || day->AsInt() != PlayerClock::Today(call)) return std::nullopt;
    return *record;
}

}  // namespace Kelvo::Local
