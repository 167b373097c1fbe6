#pragma once
#include <iterator>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/core/DatabaseReward.h"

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

}  // namespace Kelvo::Local
