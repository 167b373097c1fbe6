#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/store/EventCyclesDataRaw.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/events/EventCycleStock.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/store/StoreSlotTable.h"

// The player's state of the event cycles, "eventCyclesData", always of the cycles running now: "eventcycleshown"
// marks a cycle's presentation seen, and "buyeventstoretitem" and "buysecondaryeventstoretitem" sell one slot of a
// cycle's store for the slot's own prices, within its limit, with the goods granted or nothing spent.
namespace Kelvo::Local {

namespace {

void FillEventCycles(EndpointCall& call, Engine::Json& playerData) {
    playerData[EventCycleStock::kSection] = RecordJson(EventCycleStock::Load(call, playerData));
}

int Refused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

bool SoldOut(const EventCycleStoreItemRaw& slot) {
    return slot.maxPurchases >= 0 && slot.purchases >= std::max(slot.maxPurchases, 1);
}

/// Sells one slot of a cycle's store: the form must name the slot's own prices, the wallet must hold them, and
/// the goods must be granted, or nothing is spent.
int BuySlot(EndpointCall& call, const Engine::Json& fields, bool secondary) {
    EventCyclesDataRaw record = EventCycleStock::Load(call);
    const auto& cycle = secondary ? record.secondaryCycleData : record.primaryCycleData;
    EventCycleStoreItemRaw* posted = cycle ? PostedSlot(fields, cycle->slots) : nullptr;
    if (!posted || !posted->item) return Refused(call, "no such slot");
    EventCycleStoreItemRaw& slot = *posted;
    if (SoldOut(slot)) return Refused(call, "the slot is sold out");
    if (MissionForms::Text(fields, "tokens") != std::to_string(slot.tokens) ||
        MissionForms::Text(fields, "costHard") != std::to_string(slot.costHard))
        return Refused(call, "the price is not the slot's");
    AllOrNothing purchase(call.database);
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    int32_t& tokens = secondary ? wallet.record.secondaryEventTokens : wallet.record.primaryEventTokens;
    if (tokens < slot.tokens || wallet.record.hard < slot.costHard) return Refused(call, "not enough currency");
    tokens -= slot.tokens;
    wallet.record.hard -= slot.costHard;
    wallet.Write();
    RewardCredits credits(call);
    if (!credits.Credit(*slot.item)) return Refused(call, "the slot's goods cannot be granted");
    credits.Save();
    slot.purchases += 1;
    EventCycleStock::Store(call, record);
    purchase.Keep();
    return ResultCode::Success;
}

int BuyPrimarySlot(EndpointCall& call, const Engine::Json& fields) { return BuySlot(call, fields, false); }
int BuySecondarySlot(EndpointCall& call, const Engine::Json& fields) { return BuySlot(call, fields, true); }

int CycleShown(EndpointCall& call) {
    const std::string isPrimary = call.Field("isPrimary");
    if (isPrimary != "True" && isPrimary != "False") return ResultCode::BadRequest;
    EventCyclesDataRaw record = EventCycleStock::Load(call);
    auto& cycle = isPrimary == "True" ? record.primaryCycleData : record.secondaryCycleData;
    if (!cycle) return ResultCode::BadRequest;
    cycle->cycleShown = true;
    EventCycleStock::Store(call, record);
    return ResultCode::Success;
}

const bool registered = (ServerEndpoints::AddSection(EventCycleStock::kSection, FillEventCycles),
                         ServerEndpoints::AddCommand("buyeventstoretitem", BuyPrimarySlot),
                         ServerEndpoints::AddCommand("buysecondaryeventstoretitem", BuySecondarySlot), true);
const EndpointRegistration eventCycleShown("eventcycleshown", CycleShown);

}  // namespace

}  // namespace Kelvo::Local
