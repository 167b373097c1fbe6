/*
 * Sells one slot of the alliance store: the purchase is applied on the device first and then
 * queued for the server.
 */
#include "game/social/alliances/store/AllianceStoreItem.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo::Alliances {

// The base is initialised first and gets a copy of the reference, so only the member may move it.
AllianceStoreItem::AllianceStoreItem(Engine::Ref<AllianceStoreItemRaw> record, Services services)
    : TokenStoreItem(record, std::move(services), CurrencyType::AllianceToken, TransactionTag::AllianceShopPurchase),
      m_Record(std::move(record)) {}

int32_t AllianceStoreItem::price() const { return m_Record->price; }

void AllianceStoreItem::Buy(int32_t storeIndex) {
    // Read before SpendAndCount changes the slot's record, so the command carries the price as it
    // stood before the purchase.
    const int32_t cost = price();
    const auto reward = SpendAndCount();
    if (const auto& server = services().serverModule)
        server->BufferAction(Engine::New<BuyAllianceStoreItemCommand>(storeIndex, cost, reward));
}

}  // namespace Kelvo::Alliances
