#include <algorithm>
#include <string>

#include "engine/core/Rounding.h"
#include "engine/data/Json.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/store/SlotRequirements.h"
#include "local/server/store/StoreRestocks.h"
#include "local/server/store/StoreSlotTable.h"
#include "local/server/versus/VersusRules.h"
#include "local/server/versus/VersusStoreStock.h"

// The versus store: "buyversusstoreitem" sells one of the day's slots for its own token price within its limit and
// its level lock; "restockversusstore" lays out fresh slots for the gold of the day's next restock, the versus
// constants' list with its last price repeating, within the VIP level's restocks; "restockversusstorewithad" does
// so after a rewarded ad, a few times a day. A posted price only has to agree with the server's.
namespace Kelvo::Local {

namespace {

constexpr const char* kVersusSection = "versusData";

int VersusStoreRefused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

/// The gold price of the restock after `done` restocks.
int VersusStoreRestockPrice(EndpointCall& call, int done) {
    const auto row = ServerTables(call.database).Row<PlayerVsPlayerConstants>(VersusRules::Ids::StoreRestockPrice);
    const std::string text = row ? row->stringValue() : std::string();
    const Engine::Json prices = text.empty() ? Engine::Json::Array() : Engine::Json::Parse(text);
    if (prices.kind() != Engine::JsonKind::Array || prices.size() == 0) return 0;
    return static_cast<int>(
        prices[std::min<size_t>(static_cast<size_t>(std::max(done, 0)), prices.size() - 1)].AsInt());
}

Engine::Ref<PVP::PlayerVsPlayerDataRaw> TodaysVersusRecord(EndpointCall& call) {
    auto record = PlayerRecords::Load<PVP::PlayerVsPlayerDataRaw>(call, kVersusSection);
    if (VersusStoreStock::RefillForTheDay(call, *record)) PlayerRecords::Store(call, kVersusSection, *record);
    return record;
}

int LayOutVersusRestock(EndpointCall& call, PVP::PlayerVsPlayerDataRaw& record, bool byAd) {
    record.slots = VersusStoreStock::Slots();
    record.restockCount += 1;
    if (byAd) record.adCount += 1;
    StoreRestocks::Count(call);
    PlayerRecords::Store(call, kVersusSection, record);
    call.reply[kVersusSection] = RecordJson(record);
    return ResultCode::Success;
}

int RestockVersusStore(EndpointCall& call) {
    auto record = TodaysVersusRecord(call);
    if (!StoreRestocks::Allowed(call)) return VersusStoreRefused(call, "no restocks left today");
    const int price = VersusStoreRestockPrice(call, record->restockCount);
    if (call.Field("cost") != std::to_string(price)) return VersusStoreRefused(call, "the price is not the restock's");
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    if (wallet.record.hard < price) return VersusStoreRefused(call, "not enough gold");
    wallet.record.hard -= price;
    wallet.Write();
    return LayOutVersusRestock(call, *record, false);
}

int RestockVersusStoreWithAd(EndpointCall& call) {
    auto record = TodaysVersusRecord(call);
    // The game offers the ad this many times a day: the constant rounded half to even.
    if (record->adCount >= Engine::RoundToInt<int32_t>(VersusRules(call).Constant(VersusRules::Ids::AdsPerDay)))
        return VersusStoreRefused(call, "no ad restocks left today");
    return LayOutVersusRestock(call, *record, true);
}

int BuyVersusStoreItem(EndpointCall& call, const Engine::Json& fields) {
    auto record = TodaysVersusRecord(call);
    auto* posted = PostedSlot(fields, record->slots);
    if (!posted) return VersusStoreRefused(call, "no such slot");
    auto& slot = *posted;
    if (SoldOut(slot)) return VersusStoreRefused(call, "the slot is sold out");
    if (!SlotRequirements::Met(call, slot.teamLevelRequirement, slot.vipLevelRequirement,
                               slot.allianceLevelRequirement))
        return VersusStoreRefused(call, "the slot is locked");
    if (MissionForms::Text(fields, "tokenCost") != std::to_string(slot.tokenPrice))
        return VersusStoreRefused(call, "the price is not the slot's");
    // The tokens are spent only with the goods granted.
    AllOrNothing purchase(call.database);
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    if (!slot.item || wallet.record.versusTokens < slot.tokenPrice)
        return VersusStoreRefused(call, "not enough tokens");
    wallet.record.versusTokens -= slot.tokenPrice;
    wallet.Write();
    if (!GrantSlot(call, slot)) return VersusStoreRefused(call, "the slot's goods cannot be granted");
    PlayerRecords::Store(call, kVersusSection, *record);
    purchase.Keep();
    return ResultCode::Success;
}

const EndpointRegistration restockVersusStore("restockversusstore", RestockVersusStore);
const EndpointRegistration restockVersusStoreWithAd("restockversusstorewithad", RestockVersusStoreWithAd);
const bool buyRegistered = (ServerEndpoints::AddCommand("buyversusstoreitem", BuyVersusStoreItem), true);

}  // namespace

}  // namespace Kelvo::Local
