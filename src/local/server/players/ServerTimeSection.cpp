#include "game/model/records/core/ServerTimeData.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

// The server's clock, made for every reply: now, the player's offset from UTC as the request gives it, the install time
// and the player's next day change, at local midnight.
namespace Kelvo::Local {

namespace {

Engine::Json MakeServerTime(const EndpointCall& call) {
    ServerTimeData record;
    record.timestamp = call.now;
    record.utcOffset = PlayerClock::UtcOffsetOf(call);
    record.install = PlayerClock::InstallTimeOf(call);
    record.nextMidnight = PlayerClock::NextMidnight(call.now, record.utcOffset);
    return RecordJson(record);
}

const ComputedSection timeSection("time", MakeServerTime);

}  // namespace

}  // namespace Kelvo::Local
