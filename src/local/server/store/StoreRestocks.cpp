/*
 * Keeps one record per player with a day number and a count, which Count writes and DoneToday
 * reads for Allowed.
 */
#include "local/server/store/StoreRestocks.h"

#include "game/model/tables/heroes/VipLevelConfig.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kRestocksKey = "storeRestocks";

// A whole day number in the player's local time, from the division dropping the remainder.
int64_t Today(EndpointCall& call) { return (call.now + PlayerClock::UtcOffsetOf(call)) / PlayerClock::kDay; }

}  // namespace

int32_t StoreRestocks::DoneToday(EndpointCall& call) {
    const auto stored = PlayerSections::Read(call.database, call.playerId, kRestocksKey);
    const Engine::Json* day = stored ? stored->Find("day") : nullptr;
    const Engine::Json* count = stored ? stored->Find("count") : nullptr;
    // A record of another day counts as 0, so no reset is needed at midnight.
    if (!day || !count || !day->IsNumber() || !count->IsNumber() || day->AsInt() != Today(call)) return 0;
    return static_cast<int32_t>(count->AsInt());
}

bool StoreRestocks::Allowed(EndpointCall& call) {
    const auto vip = VipLevel::Row(call);
    // No VIP row or a negative allowance means no limit. With 2 allowed, counts 0 and 1 pass and 2
    // does not.
    return !vip || vip->storesRestocks() < 0 || DoneToday(call) < vip->storesRestocks();
}

void StoreRestocks::Count(EndpointCall& call) {
    Engine::Json record = Engine::Json::Object();
    record["day"] = Today(call);
    record["count"] = DoneToday(call) + 1;
    PlayerSections::Write(call.database, call.playerId, kRestocksKey, record);
}

}  // namespace Kelvo::Local
