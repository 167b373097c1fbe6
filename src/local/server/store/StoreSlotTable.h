#pragma once
#include <iterator>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/RewardCredits.h"

namespace Kelvo::Local {

/// Lays out a store's table of goods as fresh slots of `TRaw`, none bought, in the table's order. Each good names
/// its reward's `type` and `amount` and its `maxPurchases`; `terms(slot, good)` writes the store's own columns:
/// the price and what a slot waits for.
template <class TRaw, class TGoods, class TTerms>
std::vector<Engine::Ref<TRaw>> LaySlots(const TGoods& goods, TTerms terms) {
    std::vector<Engine::Ref<TRaw>> slots;
    slots.reserve(std::size(goods));
    for (const auto& good : goods) {
        auto slot = Engine::New<TRaw>();
        slot->item = Engine::New<DatabaseReward>();
        slot->item->type = good.type;
        slot->item->amount = good.amount;
        slot->maxPurchases = good.maxPurchases;
        terms(*slot, good);
        slots.push_back(slot);
    }
    return slots;
}

/// The slot a purchase's form names by its "itemIndex"; none when the form names no slot of `slots`.
template <class TRaw>
TRaw* PostedSlot(const Engine::Json& fields, const std::vector<Engine::Ref<TRaw>>& slots) {
    const auto index = MissionForms::Int(MissionForms::Text(fields, "itemIndex"));
    if (!index || *index < 0 || static_cast<size_t>(*index) >= slots.size()) return nullptr;
    const Engine::Ref<TRaw>& slot = slots[static_cast<size_t>(*index)];
    return slot ? slot.get() : nullptr;
}

/// Whether a slot sells no more: one whose `maxPurchases` is below 0 sells without end, 0 sells once (it is then
/// `bought`), and more sells that many times (it counts its `purchases`).
template <class TRaw>
bool SoldOut(const TRaw& slot) {
    if (slot.maxPurchases < 0) return false;
    return slot.maxPurchases == 0 ? slot.bought : slot.purchases >= slot.maxPurchases;
}

/// Grants a slot's goods to the call's player and counts the purchase as `SoldOut` reads it; false, granting and
/// counting nothing, when the goods cannot be granted. The caller stores the slot.
template <class TRaw>
bool GrantSlot(EndpointCall& call, TRaw& slot) {
    RewardCredits credits(call);
    if (!credits.Credit(*slot.item)) return false;
    credits.Save();
    if (slot.maxPurchases == 0)
        slot.bought = true;
    else
        slot.purchases += 1;
    return true;
}

}  // namespace Kelvo::Local
