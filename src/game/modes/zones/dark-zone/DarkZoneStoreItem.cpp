/*
 * Sells a dark-zone store slot by updating the player locally first and then buffering the
 * purchase for the server.
 */
#include "game/modes/zones/dark-zone/DarkZoneStoreItem.h"

#include "framework/server/module/ServerModule.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo {

DarkZoneStoreItem::DarkZoneStoreItem(Engine::Ref<DarkZoneStoreItemRaw> record, Services services)
    : TokenStoreItem(record, std::move(services), CurrencyType::DarkZoneToken, TransactionTag::DarkZoneShopPurchase),
      m_Record(std::move(record)) {}

int32_t DarkZoneStoreItem::price() const { return m_Record->tokenPrice; }

void DarkZoneStoreItem::Buy(int32_t storeIndex) {
    // Taken before SpendAndCount changes anything, so the command reports the price the purchase
    // started from.
    const int32_t cost = price();
    const auto reward = SpendAndCount();
    if (const auto& server = services().serverModule)
        server->BufferAction(Engine::New<BuyDarkZoneItemCommand>(storeIndex, cost, reward));
}

}  // namespace Kelvo
