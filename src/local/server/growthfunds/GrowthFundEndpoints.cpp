#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/store/GrowthFundsDataRaw.h"
#include "game/model/tables/store/GrowthFundBase.h"
#include "game/model/tables/store/GrowthFundConfig.h"
#include "local/server/GameServer.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/purchases/StoreProducts.h"
#include "local/server/purchases/StoreReceipts.h"

// "purchasegrowthfund" sells a fund of the server's "GrowthFundConfig" once, for a store receipt of the fund's own
// product; "claimgrowthfund" pays the fund's next tier from the server's own tier table once the player has
// reached its level, in order; the seen marks keep the fund's badge off across reloads.
namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "growthFundsData";

int Refused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

std::optional<GrowthFundConfigRow> FindFund(EndpointCall& call, const std::string& id) {
    if (id.empty()) return std::nullopt;
    return PlayerRecords::Find<GrowthFundConfigRow>(call, "GrowthFundConfig", id, &GrowthFundConfigRow::ID);
}

Engine::Ref<OneFundDataRaw> FundRecord(GrowthFundsDataRaw& funds, const std::string& id) {
    auto& record = funds.funds[id];
    if (!record) record = Engine::New<OneFundDataRaw>();
    return record;
}

std::vector<Engine::Ref<DatabaseReward>> TierRewards(const GrowthFundBaseRow& tier) {
    if (tier.rewards().empty()) return {};
    return Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(tier.rewards());
}

int PurchaseGrowthFund(EndpointCall& call) {
    const auto fund = FindFund(call, call.Field("id"));
    if (!fund) return Refused(call, "no such growth fund");
    const std::string product = call.Field("inAppIdForValidation");
    // Any price variant of the fund's own product; the receipt must be for the product it names.
    if (StoreProducts::BaseIdOf(call, product) != StoreProducts::BaseIdOf(call, fund->storeId()))
        return ReceiptCode::WrongProductId;
    auto funds = PlayerRecords::Load<GrowthFundsDataRaw>(call, kSection);
    auto record = FundRecord(*funds, fund->ID());
    // A fund is sold once. A retried purchase is closed without granting it again; a second purchase of a fund
    // held is refused before its receipt is redeemed, so that the store keeps it open rather than charge for
    // nothing.
    const std::string& key = call.server.settings().storeKey;
    if (record->bought && !StoreReceipts::WasGranted(call.database, key, call.playerId, product, call.Field("receipt")))
        return Refused(call, "the growth fund is bought");
    const int code = StoreReceipts::Redeem(call.database, key, call.playerId, product, call.Field("receipt"));
    if (code == ReceiptCode::GrantedBefore) {
        call.reply["rewards"] = Engine::Json::Array();
        call.reply["onlyShowRewards"] = true;
        return ResultCode::Success;
    }
    if (code != ReceiptCode::Accepted) return code;
    AnalyticsCounters::CountPurchase(call, fund->ID());
    record->bought = true;
    record->tierIndex = 0;
    PlayerRecords::Store(call, kSection, *funds);
    Engine::Json rewards = Engine::Json::Array();
    if (fund->vipPoints() > 0) {
        DatabaseReward vip;
        vip.type = RewardType::VipPoint;
        vip.amount = fund->vipPoints();
        RewardCredits credits(call);
        if (!credits.Credit(vip)) return ResultCode::ServerFault;
        credits.Save();
        rewards.Add(Engine::JsonSerializer::Write(vip));
    }
    call.reply["rewards"] = std::move(rewards);
    call.reply["onlyShowRewards"] = false;
    return ResultCode::Success;
}

int32_t PlayerLevel(EndpointCall& call) {
    return PlayerRecords::Load<PlayerDetailDataRaw>(call, "player")->levelIndex + 1;
}

int ClaimGrowthFund(EndpointCall& call, const Engine::Json& fields) {
    const auto fund = FindFund(call, MissionForms::Text(fields, "fundId"));
    if (!fund) return ResultCode::BadRequest;
    auto funds = PlayerRecords::Load<GrowthFundsDataRaw>(call, kSection);
    auto record = FundRecord(*funds, fund->ID());
    const auto tiers = PlayerRecords::Rows<GrowthFundBaseRow>(call, fund->ID());
    const auto number = MissionForms::Int(MissionForms::Text(fields, "tier"));
    // Only a bought fund's next tier, once its level is reached: a retried claim finds the tier paid.
    if (!record->bought || !number || *number != record->tierIndex + 1 || *number > static_cast<int32_t>(tiers.size()))
        return ResultCode::BadRequest;
    const GrowthFundBaseRow& tier = tiers[static_cast<size_t>(*number - 1)];
    if (tier.objective() != "reachLevel" || PlayerLevel(call) < tier.objectiveValue()) return ResultCode::BadRequest;
    RewardCredits credits(call);
    if (!credits.CreditAll(TierRewards(tier))) return ResultCode::ServerFault;
    credits.Save();
    record->tierIndex += 1;
    PlayerRecords::Store(call, kSection, *funds);
    return ResultCode::Success;
}

int GrowthFundSeen(EndpointCall& call, const Engine::Json& fields) {
    const auto fund = FindFund(call, MissionForms::Text(fields, "id"));
    if (!fund) return ResultCode::BadRequest;
    auto funds = PlayerRecords::Load<GrowthFundsDataRaw>(call, kSection);
    FundRecord(*funds, fund->ID())->wasSeen = true;
    PlayerRecords::Store(call, kSection, *funds);
    return ResultCode::Success;
}

int GrowthFundTierSeen(EndpointCall& call, const Engine::Json& fields) {
    const auto fund = FindFund(call, MissionForms::Text(fields, "id"));
    const auto number = MissionForms::Int(MissionForms::Text(fields, "tier"));
    if (!fund || !number) return ResultCode::BadRequest;
    const auto tiers = static_cast<int32_t>(PlayerRecords::Rows<GrowthFundBaseRow>(call, fund->ID()).size());
    auto funds = PlayerRecords::Load<GrowthFundsDataRaw>(call, kSection);
    auto record = FundRecord(*funds, fund->ID());
    record->tierSeen = std::max(record->tierSeen, std::clamp(*number, 0, tiers));
    PlayerRecords::Store(call, kSection, *funds);
    return ResultCode::Success;
}

const EndpointRegistration purchaseGrowthFund("purchasegrowthfund", PurchaseGrowthFund);
const bool registered = (ServerEndpoints::AddCommand("claimgrowthfund", ClaimGrowthFund),
                         ServerEndpoints::AddCommand("growthfundseen", GrowthFundSeen),
                         ServerEndpoints::AddCommand("growthfundtierseen", GrowthFundTierSeen), true);

}  // namespace

}  // namespace Kelvo::Local
