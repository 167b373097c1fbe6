/*
 * Derives the player's local day and next midnight from server time plus the offset in the
 * request. The install time comes from the players table, or is the call's own time when there is
 * no row. StartsNewDay also stores the day, so a second call with that key on the same day returns
 * false.
 */
#include "local/server/players/PlayerClock.h"

#include <charconv>
#include <string>

#include "local/server/ServerEndpoints.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

int32_t PlayerClock::UtcOffsetOf(const EndpointCall& call) {
    const std::string text = call.Field("utcOffset");
    int32_t offset = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), offset);
    // Parsing stops at the first unusable character, so the end check makes "3600x" count as 0,
    // not 3600.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return offset < -kMaxOffset || offset > kMaxOffset ? 0 : offset;
}

int64_t PlayerClock::InstallTimeOf(const EndpointCall& call) {
    auto created = call.database.Single("SELECT created FROM players WHERE id = ?", {call.playerId});
    return created ? std::stoll(*created) : call.now;
}

int64_t PlayerClock::NextMidnight(int64_t now, int32_t utcOffset) {
    const int64_t local = now + utcOffset;
    // Division truncates toward zero, so a negative remainder takes one off: local time -1 falls
    // on day -1, with midnight at local 0.
    const int64_t day = local / kDay - (local % kDay < 0 ? 1 : 0);
    return (day + 1) * kDay - utcOffset;
}

int64_t PlayerClock::Today(const EndpointCall& call) { return (call.now + UtcOffsetOf(call)) / kDay; }

bool PlayerClock::StartsNewDay(EndpointCall& call, const std::string& dayKey) {
    const int64_t today = Today(call);
    const auto stored = PlayerSections::Read(call.database, call.playerId, dayKey);
    const Engine::Json* day = stored ? stored->Find("day") : nullptr;
    if (day && day->IsNumber() && day->AsInt() == today) return false;
    Engine::Json marker = Engine::Json::Object();
    marker["day"] = today;
    PlayerSections::Write(call.database, call.playerId, dayKey, marker);
    return true;
}

}  // namespace Kelvo::Local
