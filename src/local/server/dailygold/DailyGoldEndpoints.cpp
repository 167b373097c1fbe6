#include <optional>
#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/data/store/DailyGoldData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/DailyGoldDataRaw.h"
#include "game/model/tables/store/DailyGoldConfig.h"
#include "local/server/GameServer.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/purchases/StoreProducts.h"
#include "local/server/purchases/StoreReceipts.h"

// "buydailygold" starts a plan of the server's "DailyGoldConfig" for a store receipt of the plan's own product, once
// per transaction; "claimdailygold" pays one later day of the plan once: today's, or yesterday's after an ad. The
// plan's last day pays its portion twice, the portion and the plan's closing bonus.
namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "dailyGoldData";

int Refused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

int32_t TodaysDayId(EndpointCall& call, const DailyGoldDataRaw& plan) {
    const auto nextMidnight = PlayerClock::NextMidnight(call.now, PlayerClock::UtcOffsetOf(call));
    return DailyGoldData::DayIdAt(plan.purchasedTs, static_cast<double>(nextMidnight));
}

Engine::Json HardReward(int32_t amount) {
    DatabaseReward reward;
    reward.type = RewardType::Hard;
    reward.amount = amount;
    return Engine::JsonSerializer::Write(reward);
}

void GrantVipPoints(EndpointCall& call, int32_t points, Engine::Json& rewards) {
    if (points <= 0) return;
    DatabaseReward reward;
    reward.type = RewardType::VipPoint;
    reward.amount = points;
    // Through the credits, so that the VIP level rises with the points.
    RewardCredits credits(call);
    credits.Credit(reward);
    credits.Save();
    rewards.Add(Engine::JsonSerializer::Write(reward));
}

/// Whether the plan still has a day to pay: its last day unclaimed, or yesterday a missed day that an ad redeems.
/// A plan is sold again only after that, as the game offers the plans only then.
bool IsRunning(EndpointCall& call, const DailyGoldDataRaw& plan) {
    if (plan.purchasedTs <= 0 || plan.days <= 1) return false;
    const int32_t last = plan.days - 1;
    const int32_t yesterday = TodaysDayId(call, plan) - 1;
    return !plan.claimed.contains(last) || (yesterday >= 1 && yesterday < last && !plan.claimed.contains(yesterday));
}

int BuyDailyGold(EndpointCall& call) {
    const auto row =
        PlayerRecords::Find<DailyGoldConfigRow>(call, "DailyGoldConfig", call.Field("id"), &DailyGoldConfigRow::ID);
    if (!row) return Refused(call, "no such plan");
    const std::string product = call.Field("inAppIdForValidation");
    // Any price variant of the plan's own product; the receipt must be for the product it names.
    if (StoreProducts::BaseIdOf(call, product) != StoreProducts::BaseIdOf(call, row->storeId()))
        return ReceiptCode::WrongProductId;
    const std::string& key = call.server.settings().storeKey;
    auto plan = PlayerRecords::Load<DailyGoldDataRaw>(call, kSection);
    // A new plan would drop the days of the running one: refused before the receipt is redeemed, so that the store
    // keeps the purchase open. A retried purchase of the running plan is closed below.
    if (IsRunning(call, *plan) &&
        !StoreReceipts::WasGranted(call.database, key, call.playerId, product, call.Field("receipt")))
        return Refused(call, "a daily gold plan is running");
    const int code = StoreReceipts::Redeem(call.database, key, call.playerId, product, call.Field("receipt"));
    if (code == ReceiptCode::GrantedBefore) {
        call.reply["rewards"] = Engine::Json::Array();
        call.reply["onlyShowRewards"] = true;
        call.reply[kSection] = Engine::JsonSerializer::Write(*plan);
        return ResultCode::Success;
    }
    if (code != ReceiptCode::Accepted) return code;
    AnalyticsCounters::CountPurchase(call, row->ID());
    plan->days = row->days();
    plan->gold = row->gold();
    plan->purchasedTs = call.now;
    plan->claimed.clear();
    PlayerRecords::Store(call, kSection, *plan);
    Engine::Json rewards = Engine::Json::Array();
    GrantVipPoints(call, row->vipPoints(), rewards);
    call.reply["rewards"] = std::move(rewards);
    call.reply["onlyShowRewards"] = false;
    call.reply[kSection] = Engine::JsonSerializer::Write(*plan);
    return ResultCode::Success;
}

/// The day a claim may take: today's (the last day's once the plan has ended), or yesterday's by ad, which the
/// plan's first and last days do not have.
std::optional<int32_t> ClaimableDay(EndpointCall& call, const DailyGoldDataRaw& plan, bool isRedeem) {
    const int32_t today = TodaysDayId(call, plan);
    const int32_t last = plan.days - 1;
    const int32_t day = isRedeem ? today - 1 : std::min(today, last);
    if (day < 1 || day > last || (isRedeem && day == last)) return std::nullopt;
    return day;
}

int ClaimDailyGold(EndpointCall& call) {
    auto plan = PlayerRecords::Load<DailyGoldDataRaw>(call, kSection);
    if (plan->purchasedTs <= 0 || plan->days <= 1) return Refused(call, "no daily gold plan");
    const bool isRedeem = MissionForms::Flag(call.Field("isRedeem"));
    const auto day = ClaimableDay(call, *plan, isRedeem);
    if (!day || MissionForms::Int(call.Field("dayId")) != *day) return Refused(call, "that day cannot be claimed now");
    if (plan->claimed.contains(*day)) return Refused(call, "that day was claimed");
    DatabaseReward gold;
    gold.type = RewardType::Hard;
    gold.amount = plan->gold * (*day == plan->days - 1 ? 2 : 1);
    // The day is marked claimed only with its gold credited: a refused credit leaves it to claim again.
    RewardCredits credits(call);
    if (!credits.Credit(gold)) return ResultCode::ServerFault;
    credits.Save();
    plan->claimed.insert(*day);
    PlayerRecords::Store(call, kSection, *plan);
    Engine::Json rewards = Engine::Json::Array();
    rewards.Add(HardReward(gold.amount));
    call.reply["rewards"] = std::move(rewards);
    return ResultCode::Success;
}

const EndpointRegistration buyDailyGold("buydailygold", BuyDailyGold);
const EndpointRegistration claimDailyGold("claimdailygold", ClaimDailyGold);

}  // namespace

}  // namespace Kelvo::Local
