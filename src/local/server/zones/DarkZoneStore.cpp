#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/zones/DarkZoneRules.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/store/StoreRestocks.h"
#include "local/server/store/StoreSlotTable.h"
#include "local/server/zones/DarkZoneLadder.h"
#include "local/server/zones/DarkZoneStock.h"
#include "local/server/zones/ZoneUnlocks.h"

// The dark-zone token store: a slot bought for the tokens the server priced it at, and the day's slots dealt again
// for gold at the constants' price or for a watched ad; the gold restocks stay within the VIP allowance that every
// store of the player shares, and the ad restocks within the zone's own count.
namespace Kelvo::Local {

namespace {

int Refused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

/// A slot waits for its VIP or team level as the store shows it: open once any level it names is reached.
bool IsLocked(EndpointCall& call, const DarkZoneStoreItemRaw& slot) {
    const int32_t vipNeeded = slot.vipLevelRequirement, teamNeeded = slot.teamLevelRequirement;
    if (vipNeeded <= 0 && teamNeeded <= 0 && slot.allianceLevelRequirement <= 0) return false;
    const auto vip = VipLevel::Row(call);
    const bool vipShort = vipNeeded > 0 && (vip ? vip->vipLevel() : 0) < vipNeeded;
    const bool teamShort =
        teamNeeded > 0 && PlayerRecords::Load<PlayerDetailDataRaw>(call, "player")->levelIndex + 1 < teamNeeded;
    // The alliances rank by no level on this server: an alliance level alone keeps the slot locked.
    return (vipNeeded <= 0 || vipShort) && (teamNeeded <= 0 || teamShort);
}

Engine::Ref<DarkZoneDataRaw> LoadStore(EndpointCall& call) {
    auto record = PlayerRecords::Load<DarkZoneDataRaw>(call, "darkZone");
    // The day's marker is written at once, so a new day's ladder and slots are kept also when the call is refused.
    if (DarkZoneLadder::StartNewDay(call, *record)) PlayerRecords::Store(call, "darkZone", *record);
    return record;
}

int BuyDarkZoneItem(EndpointCall& call, const Engine::Json& fields) {
    if (ZoneUnlocks::IsDarkZoneLocked(call)) return Refused(call, "the dark zone is locked");
    auto record = LoadStore(call);
    auto* posted = PostedSlot(fields, record->slots);
    if (!posted) return Refused(call, "no such slot");
    auto& slot = *posted;
    if (SoldOut(slot)) return Refused(call, "the slot is sold out");
    if (IsLocked(call, slot)) return Refused(call, "the slot is locked");
    if (MissionForms::Text(fields, "tokenCost") != std::to_string(slot.tokenPrice))
        return Refused(call, "the price is not the slot's");
    // The tokens are spent only with the goods granted.
    AllOrNothing purchase(call.database);
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (!slot.item || wallet->darkZoneTokens < slot.tokenPrice) return Refused(call, "not enough tokens");
    wallet->darkZoneTokens -= slot.tokenPrice;
    PlayerRecords::Store(call, "wallet", *wallet);
    if (!GrantSlot(call, slot)) return Refused(call, "the slot's goods cannot be granted");
    PlayerRecords::Store(call, "darkZone", *record);
    purchase.Keep();
    return ResultCode::Success;
}

/// Deals the slots again and replies with the record.
int Restocked(EndpointCall& call, DarkZoneDataRaw& record) {
    record.slots = DarkZoneStock::Slots();
    record.restockCount += 1;
    StoreRestocks::Count(call);
    PlayerRecords::Store(call, "darkZone", record);
    call.reply["darkZone"] = Engine::JsonSerializer::Write(record);
    return ResultCode::Success;
}

int RestockDarkZoneStore(EndpointCall& call) {
    if (ZoneUnlocks::IsDarkZoneLocked(call)) return Refused(call, "the dark zone is locked");
    auto record = LoadStore(call);
    if (!StoreRestocks::Allowed(call)) return Refused(call, "no restocks left today");
    const int32_t price =
        DarkZoneRules::PriceAt(DarkZoneLadder::Constant(call, "StoreRestockPrice"), record->restockCount, 0);
    if (call.Field("cost") != std::to_string(price)) return Refused(call, "the price is not the restock's");
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->hard < price) return Refused(call, "not enough gold");
    wallet->hard -= price;
    PlayerRecords::Store(call, "wallet", *wallet);
    return Restocked(call, *record);
}

int RestockDarkZoneStoreWithAd(EndpointCall& call) {
    if (ZoneUnlocks::IsDarkZoneLocked(call)) return Refused(call, "the dark zone is locked");
    auto record = LoadStore(call);
    if (record->adCount >= DarkZoneLadder::ConstantInt(call, "AdsPerDay", 0))
        return Refused(call, "no ad restocks left today");
    record->adCount += 1;
    return Restocked(call, *record);
}

const bool darkZoneStoreCommandRegistered = (ServerEndpoints::AddCommand("buydarkzoneitem", BuyDarkZoneItem), true);
const EndpointRegistration restockDarkZoneStore("restockdarkzonestore", RestockDarkZoneStore);
const EndpointRegistration restockDarkZoneStoreWithAd("restockdarkzonestorewithad", RestockDarkZoneStoreWithAd);

}  // namespace

}  // namespace Kelvo::Local
