#include <algorithm>
#include <string>

#include "engine/data/Json.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/tables/arena/ArenaStringConstants.h"
#include "local/server/arena/ArenaStoreStock.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/store/StoreRestocks.h"
#include "local/server/store/StoreSlotTable.h"

// The arena store: "buyarenastoreitem" sells one of the day's slots for its own token price within its limit;
// "restockarenastore" lays out fresh slots for the gold of the day's next restock, within the VIP level's restocks;
// "restockarenastorewithad" does so after a rewarded ad, a few times a day. A posted price only has to agree with
// the server's.
namespace Kelvo::Local {

namespace {

using StoreIds = ArenaStringConstants::Ids;
constexpr const char* kArenaSection = "arenaData";

int ArenaStoreRefused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

std::string ArenaStoreConstant(EndpointCall& call, StoreIds id) {
    const auto row = ServerTables(call.database).Row<ArenaStringConstants>(id);
    return row ? row->value() : std::string();
}

/// The gold price of the restock after `done` restocks: the constants' list, its last entry once past its end.
int ArenaStoreRestockPrice(EndpointCall& call, int done) {
    const std::string text = ArenaStoreConstant(call, StoreIds::storeRestockPrice);
    const Engine::Json prices = text.empty() ? Engine::Json::Array() : Engine::Json::Parse(text);
    if (prices.kind() != Engine::JsonKind::Array || prices.size() == 0) return 0;
    return static_cast<int>(
        prices[std::min<size_t>(static_cast<size_t>(std::max(done, 0)), prices.size() - 1)].AsInt());
}

/// The player's arena record with the slots of today.
Engine::Ref<ArenaPlayerDataRaw> TodaysArenaRecord(EndpointCall& call) {
    auto record = PlayerRecords::Load<ArenaPlayerDataRaw>(call, kArenaSection);
    if (ArenaStoreStock::RefillForTheDay(call, *record)) PlayerRecords::Store(call, kArenaSection, *record);
    return record;
}

/// Lays out fresh slots and answers with the player's record.
int LayOutArenaRestock(EndpointCall& call, ArenaPlayerDataRaw& record, bool byAd) {
    record.slots = ArenaStoreStock::Slots();
    record.restockCount += 1;
    if (byAd) record.adCount += 1;
    StoreRestocks::Count(call);
    PlayerRecords::Store(call, kArenaSection, record);
    call.reply[kArenaSection] = RecordJson(record);
    return ResultCode::Success;
}

int RestockArenaStore(EndpointCall& call) {
    auto record = TodaysArenaRecord(call);
    const int done = record->restockCount;
    if (!StoreRestocks::Allowed(call)) return ArenaStoreRefused(call, "no restocks left today");
    const int price = ArenaStoreRestockPrice(call, done);
    if (call.Field("cost") != std::to_string(price)) return ArenaStoreRefused(call, "the price is not the restock's");
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    if (wallet.record.hard < price) return ArenaStoreRefused(call, "not enough gold");
    wallet.record.hard -= price;
    wallet.Write();
    return LayOutArenaRestock(call, *record, false);
}

int RestockArenaStoreWithAd(EndpointCall& call) {
    auto record = TodaysArenaRecord(call);
    const int adsPerDay = MissionForms::Int(ArenaStoreConstant(call, StoreIds::adsPerDay)).value_or(2);
    if (record->adCount >= adsPerDay) return ArenaStoreRefused(call, "no ad restocks left today");
    return LayOutArenaRestock(call, *record, true);
}

int BuyArenaStoreItem(EndpointCall& call, const Engine::Json& fields) {
    auto record = TodaysArenaRecord(call);
    auto* posted = PostedSlot(fields, record->slots);
    if (!posted) return ArenaStoreRefused(call, "no such slot");
    auto& slot = *posted;
    if (SoldOut(slot)) return ArenaStoreRefused(call, "the slot is sold out");
    if (MissionForms::Text(fields, "tokenCost") != std::to_string(slot.price))
        return ArenaStoreRefused(call, "the price is not the slot's");
    // The tokens are spent only with the goods granted.
    AllOrNothing purchase(call.database);
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    if (!slot.item || wallet.record.arenaTokens < slot.price) return ArenaStoreRefused(call, "not enough tokens");
    wallet.record.arenaTokens -= slot.price;
    wallet.Write();
    if (!GrantSlot(call, slot)) return ArenaStoreRefused(call, "the slot's goods cannot be granted");
    PlayerRecords::Store(call, kArenaSection, *record);
    purchase.Keep();
    return ResultCode::Success;
}

const EndpointRegistration restockArenaStore("restockarenastore", RestockArenaStore);
const EndpointRegistration restockArenaStoreWithAd("restockarenastorewithad", RestockArenaStoreWithAd);
const bool buyRegistered = (ServerEndpoints::AddCommand("buyarenastoreitem", BuyArenaStoreItem), true);

}  // namespace

}  // namespace Kelvo::Local
