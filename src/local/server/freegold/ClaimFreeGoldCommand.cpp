/*
 * Registers a command that checks the player's last claim against the configured amount, interval
 * and daily limit, then credits gold and stores the new claim time and count.
 */
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/FreeGoldDataRaw.h"
#include "game/model/tables/store/FreeGoldConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerClock.h"

// "claimfreegold" pays the free gold of the server's "FreeGoldConfig", whatever amount the command names: once per
// interval after the last claim, and at most the day's limit of claims on the player's local day.
namespace Kelvo::Local {

namespace {

// A missing row reads as 0: as the amount or the daily limit it refuses every claim, as the
// interval it imposes no wait.
int32_t Value(EndpointCall& call, FreeGoldConfig::Ids id) {
    const auto row = ServerTables(call.database).Row<FreeGoldConfig>(id);
    return row ? row->value() : 0;
}

bool SameLocalDay(EndpointCall& call, int64_t a, int64_t b) {
    const int32_t offset = PlayerClock::UtcOffsetOf(call);
    return PlayerClock::NextMidnight(a, offset) == PlayerClock::NextMidnight(b, offset);
}

int ClaimFreeGold(EndpointCall& call, const Engine::Json&) {
    auto record = PlayerRecords::Load<FreeGoldDataRaw>(call, "freeGoldData");
    const int32_t amount = Value(call, FreeGoldConfig::Ids::freeAmount);
    const int64_t interval = static_cast<int64_t>(Value(call, FreeGoldConfig::Ids::freeAfterMinutes)) * 60;
    const bool today = record->claimedTs > 0 && SameLocalDay(call, record->claimedTs, call.now);
    // The stored count holds only for the day of the last claim; on a later day counting starts
    // again from 0.
    const int32_t count = today ? record->claimedTodayCount : 0;
    if (amount <= 0 || count >= Value(call, FreeGoldConfig::Ids::maxDayLimit)) return ResultCode::BadRequest;
    // The interval also runs across midnight: with 60 minutes and a claim at 23:40, a claim at
    // 00:10 is refused although the day's count is 0 again.
    if (record->claimedTs > 0 && call.now < record->claimedTs + interval) return ResultCode::BadRequest;
    DatabaseReward gold;
    gold.type = RewardType::Hard;
    gold.amount = amount;
    RewardCredits credits(call);
    // A failed credit returns before the record changes, so it uses up no claim.
    if (!credits.Credit(gold)) return ResultCode::ServerFault;
    credits.Save();
    record->claimedTs = call.now;
    record->claimedTodayCount = count + 1;
    PlayerRecords::Store(call, "freeGoldData", *record);
    return ResultCode::Success;
}

const bool g_Registered = [] {
    ServerEndpoints::AddCommand("claimfreegold", ClaimFreeGold);
    return true;
}();

}  // namespace

}  // namespace Kelvo::Local
