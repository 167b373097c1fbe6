#include "local/server/economy/EnergyDay.h"

#include "game/model/records/core/EnergyDataRaw.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

// Where the local day of the counts is kept; it is no section of the player data.
constexpr const char* kDayKey = "energyBuysDay";

}  // namespace

bool EnergyDay::ResetCountersOnNewDay(EndpointCall& call, EnergyDataRaw& energy) {
    const int64_t today = (call.now + PlayerClock::UtcOffsetOf(call)) / PlayerClock::kDay;
    const auto stored = PlayerSections::Read(call.database, call.playerId, kDayKey);
    const Engine::Json* day = stored ? stored->Find("day") : nullptr;
    if (day && day->IsNumber() && day->AsInt() == today) return false;
    Engine::Json marker = Engine::Json::Object();
    marker["day"] = today;
    PlayerSections::Write(call.database, call.playerId, kDayKey, marker);
    // The first day of a player has nothing to start again.
    if (energy.buysDoneCount == 0 && energy.adWatchedCount == 0) return false;
    energy.buysDoneCount = 0;
    energy.adWatchedCount = 0;
    return true;
}

}  // namespace Kelvo::Local
