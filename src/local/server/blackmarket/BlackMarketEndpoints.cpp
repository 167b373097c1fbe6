#include <algorithm>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/store/BlackMarketDataRaw.h"
#include "game/model/tables/store/BlackMarketConstants.h"
#include "local/server/blackmarket/BlackMarketStock.h"
#include "local/server/config/ServerTables.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/store/SlotRequirements.h"
#include "local/server/store/StoreRestocks.h"
#include "local/server/store/StoreSlotTable.h"

// The buffered command "buyblackmarketitem" sells one slot of the player's stored black market for the slot's own
// prices (both, for a slot priced in soft currency and gold), within its purchase limit and its level locks;
// "restockblackmarketstore" lays out fresh slots for gold, at the price of the day's next restock and within the
// restocks that every store of the player shares; "restockblackmarketstorewithad" lays them out after a rewarded
// ad, within the day's "AdsPerDay". Both count as the day's restocks. A posted price only has to agree with the
// server's.
namespace Kelvo::Local {

namespace {

int Refused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

/// The player's black market as of today.
Engine::Ref<BlackMarketDataRaw> TodaysMarket(EndpointCall& call) {
    auto market = PlayerRecords::Load<BlackMarketDataRaw>(call, "blackMarket");
    if (BlackMarketStock::Renew(call, *market)) PlayerRecords::Store(call, "blackMarket", *market);
    return market;
}

/// Takes both of the slot's prices from the wallet; a slot priced in both currencies costs both.
bool Pay(EndpointCall& call, const BlackMarketStoreItemRaw& slot) {
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    const int32_t soft = std::max(0, slot.costSoft), hard = std::max(0, slot.costHard);
    if (wallet->soft < soft || wallet->hard < hard) return false;
    wallet->soft -= soft;
    wallet->hard -= hard;
    PlayerRecords::Store(call, "wallet", *wallet);
    return true;
}

/// A posted price agrees with the slot's own when it names the same amount, none counting as 0.
bool SamePrice(const Engine::Json& fields, const char* field, int32_t price) {
    const auto posted = MissionForms::Int(MissionForms::Text(fields, field));
    return posted && *posted == std::max(0, price);
}

int BuyBlackMarketItem(EndpointCall& call, const Engine::Json& fields) {
    auto market = TodaysMarket(call);
    auto* posted = PostedSlot(fields, market->slots);
    if (!posted) return Refused(call, "no such slot");
    auto& slot = *posted;
    if (SoldOut(slot)) return Refused(call, "the slot is sold out");
    if (!SlotRequirements::Met(call, slot.teamLevelRequirement, slot.vipLevelRequirement,
                               slot.allianceLevelRequirement))
        return Refused(call, "the slot is locked");
    if (!SamePrice(fields, "costSoft", slot.costSoft) || !SamePrice(fields, "costHard", slot.costHard))
        return Refused(call, "the price is not the slot's");
    // The price is kept only with the goods granted.
    AllOrNothing purchase(call.database);
    if (!slot.item || !Pay(call, slot)) return Refused(call, "not enough currency");
    if (!GrantSlot(call, slot)) return Refused(call, "the slot's goods cannot be granted");
    PlayerRecords::Store(call, "blackMarket", *market);
    purchase.Keep();
    return ResultCode::Success;
}

/// The gold price of the restock after `done` restocks: the constants' list, its last entry once past its end.
int32_t RestockPrice(EndpointCall& call, int32_t done) {
    const auto row =
        ServerTables(call.database).Row<BlackMarketConstants>(BlackMarketConstants::Ids::StoreRestockPrice);
    if (!row) return -1;
    const Engine::Json prices = Engine::Json::Parse(row->value());
    if (prices.size() == 0) return 0;
    return static_cast<int32_t>(prices[std::min<size_t>(static_cast<size_t>(done), prices.size() - 1)].AsInt());
}

void Restocked(EndpointCall& call, BlackMarketDataRaw& market) {
    market.slots = BlackMarketStock::Slots();
    market.restockCount += 1;
    StoreRestocks::Count(call);
    PlayerRecords::Store(call, "blackMarket", market);
    call.reply["blackMarket"] = Engine::JsonSerializer::Write(market);
}

int RestockBlackMarket(EndpointCall& call) {
    auto market = TodaysMarket(call);
    if (!StoreRestocks::Allowed(call)) return Refused(call, "no restocks left today");
    const int32_t price = RestockPrice(call, market->restockCount);
    if (price < 0) return ResultCode::ServerFault;
    if (call.Field("cost") != std::to_string(price)) return Refused(call, "the price is not the restock's");
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->hard < price) return Refused(call, "not enough gold");
    wallet->hard -= price;
    PlayerRecords::Store(call, "wallet", *wallet);
    Restocked(call, *market);
    return ResultCode::Success;
}

int RestockBlackMarketWithAd(EndpointCall& call) {
    auto market = TodaysMarket(call);
    const auto row = ServerTables(call.database).Row<BlackMarketConstants>(BlackMarketConstants::Ids::AdsPerDay);
    const auto adsPerDay = row ? MissionForms::Int(row->value()) : std::nullopt;
    if (!adsPerDay) return ResultCode::ServerFault;
    if (market->adCount >= *adsPerDay) return Refused(call, "no ad restocks left today");
    market->adCount += 1;
    Restocked(call, *market);
    return ResultCode::Success;
}

const bool buyBlackMarketItemRegistered = (ServerEndpoints::AddCommand("buyblackmarketitem", BuyBlackMarketItem), true);
const EndpointRegistration restockBlackMarket("restockblackmarketstore", RestockBlackMarket);
const EndpointRegistration restockBlackMarketWithAd("restockblackmarketstorewithad", RestockBlackMarketWithAd);

}  // namespace

}  // namespace Kelvo::Local
