#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/tables/store/Energy.h"
#include "game/model/tables/store/GoldStoreConfig.h"
#include "local/server/GameServer.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/ServerEnergy.h"
#include "local/server/purchases/StoreReceipts.h"

// "buygold" grants a gold pack only for a receipt of the store, once per transaction; "buyenergy" sells an
// energy pack for the day's price in gold, or for an ad, within the day's limit.
namespace Kelvo::Local {

namespace {

Engine::Json RewardJson(RewardType type, int32_t amount) {
    DatabaseReward reward;
    reward.type = type;
    reward.amount = amount;
    return Engine::JsonSerializer::Write(reward);
}

int BuyGold(EndpointCall& call) {
    auto pack =
        PlayerRecords::Find<GoldStoreConfigRow>(call, "GoldStoreConfig", call.Field("id"), &GoldStoreConfigRow::ID);
    if (!pack) return ResultCode::BadRequest;
    // The pack's own store product is what the receipt must be for, whatever the form names.
    if (call.Field("inAppIdForValidation") != pack->storeId()) return ReceiptCode::WrongProductId;
    const int code = StoreReceipts::Redeem(call.database, call.server.settings().storeKey, call.playerId,
                                           pack->storeId(), call.Field("receipt"));
    if (code != ReceiptCode::Accepted) return code;

    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    const int32_t gold = pack->gold() + pack->freeGold();
    wallet->hard += gold;
    PlayerRecords::Store(call, "wallet", *wallet);
    Engine::Json rewards = Engine::Json::Array();
    rewards.Add(RewardJson(RewardType::Hard, gold));
    if (pack->vipPoints() > 0) {
        auto vip = PlayerRecords::Load<VipDataRaw>(call, "vipData");
        vip->points += pack->vipPoints();
        PlayerRecords::Store(call, "vipData", *vip);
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
