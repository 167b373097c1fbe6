#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/AnalyticsDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/tables/store/GoldStoreConfig.h"
#include "local/server/GameServer.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/purchases/StoreProducts.h"
#include "local/server/purchases/StoreReceipts.h"
#include "local/server/sales/ServerSales.h"

// "buygold" grants a gold pack only for a receipt of the store, once per transaction, with the bonuses the server
// itself finds (the pack's first purchase, a gold-store sale running when the purchase was paid).
namespace Kelvo::Local {

namespace {

Engine::Json RewardJson(RewardType type, int32_t amount) {
    DatabaseReward reward;
    reward.type = type;
    reward.amount = amount;
    return Engine::JsonSerializer::Write(reward);
}

/// How long after a bonus sale's end a purchase paid under it still gets its bonus: the store's payment sheet may
/// stay open across the end, and the purchase reaches the server only once it is paid.
constexpr int64_t kPaySheetSeconds = 15 * 60;

/// The pack's gold with its free gold, doubled by the pack's first purchase, and raised by the running gold-store
/// bonus sale that the purchase names; the purchase is counted with its time under the pack's id.
int32_t GoldOfPurchase(EndpointCall& call, const GoldStoreConfigRow& pack) {
    auto analytics = PlayerRecords::Load<AnalyticsDataRaw>(call, "analyticsData");
    auto& bought = analytics->purchases[pack.ID()];
    const bool first = !bought || bought->timestamps.empty();
    int32_t gold = (pack.gold() + pack.freeGold()) * (first ? 2 : 1);
    const auto sale = ServerSales::NamedWithin(call.database, call.now, Sales::SaleBonusType::GoldStoreBonus,
                                               call.Field("saleId"), kPaySheetSeconds);
    if (sale)
        gold = Engine::RoundToInt<int32_t>(static_cast<float>(gold) *
                                           sale->ModifierFor(Sales::SaleBonusType::GoldStoreBonus));
    if (!bought) bought = Engine::New<MoneyPurchaseDataRaw>();
    bought->timestamps.push_back(call.now);
    analytics->purchaseCount += 1;
    PlayerRecords::Store(call, "analyticsData", *analytics);
    return gold;
}

int BuyGold(EndpointCall& call) {
    auto pack =
        PlayerRecords::Find<GoldStoreConfigRow>(call, "GoldStoreConfig", call.Field("id"), &GoldStoreConfigRow::ID);
    if (!pack) return ResultCode::BadRequest;
    // The pack's own store product or one of its price variants, as the game matches a delivery to its pack. A
    // receipt of another product is refused without closing it at the store: it was paid.
    const std::string product = call.Field("inAppIdForValidation");
    if (!StoreProducts::Matches(call, product, pack->storeId())) {
        call.reply["error"] = "the receipt is for another product";
        return ResultCode::BadRequest;
    }
    const int code = StoreReceipts::Redeem(call.database, call.server.settings().storeKey, call.playerId, product,
                                           call.Field("receipt"));
    if (code == ReceiptCode::GrantedBefore) {
        // Granted when first sent; the game closes the purchase and shows nothing new.
        call.reply["rewards"] = Engine::Json::Array();
        call.reply["onlyShowRewards"] = true;
        return ResultCode::Success;
    }
    if (code != ReceiptCode::Accepted) return code;

    const int32_t gold = GoldOfPurchase(call, *pack);
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    wallet->hard += gold;
    PlayerRecords::Store(call, "wallet", *wallet);
    Engine::Json rewards = Engine::Json::Array();
    rewards.Add(RewardJson(RewardType::Hard, gold));
    if (pack->vipPoints() > 0) {
        // Through the credits, so that the VIP level rises with the points.
        DatabaseReward vip;
        vip.type = RewardType::VipPoint;
        vip.amount = pack->vipPoints();
        RewardCredits credits(call);
        credits.Credit(vip);
        credits.Save();
        rewards.Add(RewardJson(RewardType::VipPoint, pack->vipPoints()));
    }
    call.reply["rewards"] = std::move(rewards);
    // The client adds the rewards to its own copy.
    call.reply["onlyShowRewards"] = false;
    return ResultCode::Success;
}

const EndpointRegistration buyGold("buygold", BuyGold);

}  // namespace

}  // namespace Kelvo::Local
