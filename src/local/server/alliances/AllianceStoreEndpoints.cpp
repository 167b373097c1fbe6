#include <algorithm>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/tables/alliance/AllianceConstantsConfig.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/alliances/AllianceStoreStock.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/store/StoreRestocks.h"
#include "local/server/store/StoreSlotTable.h"

// The alliance store, open to members: "buyalliancestoreitem" sells one of the day's slots for its own token price
// within its limit and its alliance-level lock; "restockalliancestore" lays out fresh slots for the gold of the
// day's next restock, within the VIP level's restocks; "restockalliancestorewithad" does so after a rewarded ad, a
// few times a day. A posted price only has to agree with the server's.
namespace Kelvo::Local {

namespace {

using Ids = AllianceConstantsConfig::Ids;

int StoreRefused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

int StoreCount(const Engine::Json& record, const char* key) {
    const Engine::Json* value = record.Find(key);
    return value && value->IsNumber() ? static_cast<int>(value->AsInt()) : 0;
}

/// The gold price of the restock after `done` restocks: the constants' list, its last entry once past its end.
int StoreRestockPrice(EndpointCall& call, int done) {
    const auto row = ServerTables(call.database).Row<AllianceConstantsConfig>(Ids::storeRestockPrice);
    const Engine::Json prices = row ? Engine::Json::Parse(row->stringValue()) : Engine::Json::Array();
    if (prices.size() == 0) return 0;
    return static_cast<int>(
        prices[std::min<size_t>(static_cast<size_t>(std::max(done, 0)), prices.size() - 1)].AsInt());
}

/// The level of the player's alliance, the highest it reached and stamped; 0 outside one.
int ReachedLevel(EndpointCall& call) {
    const Engine::Json alliance = AllianceMembership::CurrentAlliance(call);
    const Engine::Json* levels = alliance.kind() == Engine::JsonKind::Object ? alliance.Find("lvls") : nullptr;
    int reached = 0;
    if (levels && levels->kind() == Engine::JsonKind::Object)
        for (const Engine::JsonMember& level : levels->members())
            reached = std::max(reached, MissionForms::Int(level.key).value_or(0));
    return reached;
}

/// Lays out fresh slots and answers with the player's record.
int LayOutRestock(EndpointCall& call, Engine::Json& record, bool byAd) {
    record["slots"] = AllianceStoreStock::Slots();
    record["restockCount"] = static_cast<int64_t>(StoreCount(record, "restockCount") + 1);
    if (byAd) record["adCount"] = static_cast<int64_t>(StoreCount(record, "adCount") + 1);
    StoreRestocks::Count(call);
    AllianceMembership::StoreRecord(call, record);
    call.reply["allianceData"] = record;
    return ResultCode::Success;
}

int RestockAllianceStore(EndpointCall& call) {
    if (!AllianceRoster(call.database).MemberOf(call.playerId)) return AllianceCode::NotInAlliance;
    Engine::Json record = AllianceMembership::PlayerRecord(call);
    const int done = StoreCount(record, "restockCount");
    if (!StoreRestocks::Allowed(call)) return StoreRefused(call, "no restocks left today");
    const int price = StoreRestockPrice(call, done);
    if (call.Field("cost") != std::to_string(price)) return StoreRefused(call, "the price is not the restock's");
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    if (wallet.record.hard < price) return StoreRefused(call, "not enough gold");
    wallet.record.hard -= price;
    wallet.Write();
    return LayOutRestock(call, record, false);
}

int RestockAllianceStoreWithAd(EndpointCall& call) {
    if (!AllianceRoster(call.database).MemberOf(call.playerId)) return AllianceCode::NotInAlliance;
    Engine::Json record = AllianceMembership::PlayerRecord(call);
    if (StoreCount(record, "adCount") >= AllianceMembership::Constant(call, Ids::adsPerDay, 2))
        return StoreRefused(call, "no ad restocks left today");
    return LayOutRestock(call, record, true);
}

int BuyAllianceStoreItem(EndpointCall& call, const Engine::Json& fields) {
    if (!AllianceRoster(call.database).MemberOf(call.playerId)) return AllianceCode::NotInAlliance;
    Engine::Json record = AllianceMembership::PlayerRecord(call);
    auto slots = Engine::JsonSerializer::Read<std::vector<Engine::Ref<Alliances::AllianceStoreItemRaw>>>(
        record.Find("slots") ? *record.Find("slots") : Engine::Json::Array());
    auto* posted = PostedSlot(fields, slots);
    if (!posted) return StoreRefused(call, "no such slot");
    auto& slot = *posted;
    if (SoldOut(slot)) return StoreRefused(call, "the slot is sold out");
    if (slot.allianceLevelRequirement > ReachedLevel(call))
        return StoreRefused(call, "the alliance's level is too low");
    if (MissionForms::Text(fields, "tokenCost") != std::to_string(slot.price))
        return StoreRefused(call, "the price is not the slot's");
    // The tokens are spent only with the goods granted.
    AllOrNothing purchase(call.database);
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    if (!slot.item || wallet.record.allianceTokens < slot.price) return StoreRefused(call, "not enough tokens");
    wallet.record.allianceTokens -= slot.price;
    wallet.Write();
    if (!GrantSlot(call, slot)) return StoreRefused(call, "the slot's goods cannot be granted");
    record["slots"] = Engine::JsonSerializer::Write(slots);
    AllianceMembership::StoreRecord(call, record);
    purchase.Keep();
    return ResultCode::Success;
}

const EndpointRegistration restockAllianceStore("restockalliancestore", RestockAllianceStore);
const EndpointRegistration restockAllianceStoreWithAd("restockalliancestorewithad", RestockAllianceStoreWithAd);
const bool buyRegistered = (ServerEndpoints::AddCommand("buyalliancestoreitem", BuyAllianceStoreItem), true);

}  // namespace

}  // namespace Kelvo::Local
