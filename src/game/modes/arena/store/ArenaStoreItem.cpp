/*
 * Prices a slot from its record and turns a purchase into a buffered server command.
 */
#include "game/modes/arena/store/ArenaStoreItem.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo {

// The base is built before m_Record, so it gets a copy of the reference and only the member may
// move it.
ArenaStoreItem::ArenaStoreItem(Engine::Ref<ArenaStoreItemRaw> record, Services services)
    : TokenStoreItem(record, std::move(services), CurrencyType::ArenaToken, TransactionTag::ArenaShopPurchase),
      m_Record(std::move(record)) {}

int32_t ArenaStoreItem::price() const { return m_Record->price; }

void ArenaStoreItem::Buy(int32_t storeIndex) {
    // Read before SpendAndCount touches the slot's record.
    const int32_t cost = price();
    const auto reward = SpendAndCount();
    if (const auto& server = services().serverModule)
        server->BufferAction(Engine::New<BuyArenaStoreItemCommand>(storeIndex, cost, reward));
}

}  // namespace Kelvo
