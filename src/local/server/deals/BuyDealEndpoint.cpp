#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/store/DealsDataRaw.h"
#include "local/server/GameServer.h"
#include "local/server/deals/DealsStock.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/purchases/StoreProducts.h"
#include "local/server/purchases/StoreReceipts.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/store/SlotRequirements.h"

// "buydealstoreitem" sells one slot of the player's stored deals: a free slot for nothing, a paid one for a store
// receipt of the slot's own product, redeemed once; each within the slot's limit of the period and its
// requirements, of which one met is enough. What the slot gives is the stored slot's, never the posted one.
namespace Kelvo::Local {

namespace {

constexpr const char* kSection = "dealsData";

int Refused(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

bool SoldOut(const DealItemRaw& slot) { return slot.maxPurchases >= 0 && slot.purchases >= slot.maxPurchases; }

bool Unlocked(EndpointCall& call, const DealItemRaw& slot) {
    return SlotRequirements::Met(call, slot.teamLevelRequirement, slot.vipLevelRequirement,
                                 slot.allianceLevelRequirement);
}

Engine::Ref<DealItemRaw> SlotOf(EndpointCall& call, DealsDataRaw& deals) {
    auto* store = DealsStock::Store(deals, call.Field("store"));
    const auto index = MissionForms::Int(call.Field("slotIndex"));
    if (!store || !index || *index < 0 || static_cast<size_t>(*index) >= store->size()) return {};
    return (*store)[static_cast<size_t>(*index)];
}

bool RightProduct(EndpointCall& call, const DealItemRaw& slot) {
    return StoreProducts::BaseIdOf(call, call.Field("inAppIdForValidation")) ==
           StoreProducts::BaseIdOf(call, slot.inAppPrice);
}

bool PaidFor(EndpointCall& call) { return !call.Field("inAppIdForValidation").empty(); }

/// A receipt granted once is closed whatever the slot now sells: the period may have been dealt anew meanwhile.
bool GrantedBefore(EndpointCall& call) {
    return PaidFor(call) && StoreReceipts::WasGranted(call.database, call.server.settings().storeKey, call.playerId,
                                                      call.Field("inAppIdForValidation"), call.Field("receipt"));
}

/// Redeems the paid slot's receipt; gives `Accepted` or the refusal's code. A purchase of another product than the
/// slot's (the period was dealt anew meanwhile) is refused without closing it at the store: it was paid.
int RedeemReceipt(EndpointCall& call, const DealItemRaw& slot) {
    if (!RightProduct(call, slot)) return Refused(call, "the slot sells another product");
    return StoreReceipts::Redeem(call.database, call.server.settings().storeKey, call.playerId,
                                 call.Field("inAppIdForValidation"), call.Field("receipt"));
}

int BuyDeal(EndpointCall& call) {
    auto deals = PlayerRecords::Load<DealsDataRaw>(call, kSection);
    // A store whose period ended meanwhile is dealt anew first; the posted slot then names the new one.
    if (DealsStock::Renew(call, *deals)) PlayerRecords::Store(call, kSection, *deals);
    const auto slot = SlotOf(call, *deals);
    if (!slot) return Refused(call, "no such slot");
    // A purchase sent again after a lost reply is closed before the limit it used up itself is checked.
    if (GrantedBefore(call)) {
        call.reply["rewards"] = Engine::Json::Array();
        call.reply["onlyShowRewards"] = true;
        return ResultCode::Success;
    }
    // Checked before the receipt is redeemed, so that a refused purchase keeps its receipt for a later grant.
    if (SoldOut(*slot)) return Refused(call, "the slot is sold out");
    if (!Unlocked(call, *slot)) return Refused(call, "the slot is locked");
    // A paid purchase that reaches a free slot (the period was dealt anew meanwhile) is not its grant: granting the
    // free goods would close the paid receipt for them. It stays open for the slot that sells its product.
    if (slot->inAppPrice.empty() && PaidFor(call)) return Refused(call, "the slot sells no product");
    // The receipt is used up only with the goods granted.
    AllOrNothing purchase(call.database);
    if (!slot->inAppPrice.empty()) {
        const int code = RedeemReceipt(call, *slot);
        if (code != ReceiptCode::Accepted) return code;
        AnalyticsCounters::CountPurchase(call, slot->inAppPrice);
    }
    RewardCredits credits(call);
    if (!credits.CreditAll(slot->rewards)) return Refused(call, "the slot's goods cannot be granted");
    credits.Save();
    slot->purchases += 1;
    PlayerRecords::Store(call, kSection, *deals);
    purchase.Keep();
    call.reply["rewards"] = Engine::JsonSerializer::Write(slot->rewards);
    call.reply["onlyShowRewards"] = false;
    return ResultCode::Success;
}

const EndpointRegistration buyDeal("buydealstoreitem", BuyDeal);

}  // namespace

}  // namespace Kelvo::Local
