/*
 * Hands both the building of the arena store's slots and their daily refill to the shared
 * TokenStock, giving it the arena's stock name, columns and day key.
 */
#include "local/server/arena/ArenaStoreStock.h"

#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/store/TokenStock.h"

namespace Kelvo::Local {

std::vector<Engine::Ref<ArenaStoreItemRaw>> ArenaStoreStock::Slots() {
    using Slot = ArenaStoreItemRaw;
    return TokenStock::Slots(TokenStockName::Arena, TokenSlotColumns<Slot>{&Slot::price, nullptr, &Slot::guiValue});
}

bool ArenaStoreStock::RefillForTheDay(EndpointCall& call, ArenaPlayerDataRaw& record) {
    return TokenStock::RefillForTheDay(call, "arenaStoreDay", record, &Slots);
}

}  // namespace Kelvo::Local
