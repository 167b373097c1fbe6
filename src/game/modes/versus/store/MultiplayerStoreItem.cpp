/*
 * Sells one versus store slot for tokens: the purchase is applied on the device at once and then
 * queued for the server, if there is one.
 */
#include "game/modes/versus/store/MultiplayerStoreItem.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "game/model/records/store/StoreItemRaw.h"

namespace Kelvo::PVP {

MultiplayerStoreItem::MultiplayerStoreItem(Engine::Ref<MultiplayerStoreItemRaw> record, Services services)
    : TokenStoreItem(record, std::move(services), CurrencyType::VersusToken, TransactionTag::MultiplayerShopPurchase),
      m_Record(std::move(record)) {}

int32_t MultiplayerStoreItem::price() const { return m_Record->tokenPrice; }

void MultiplayerStoreItem::Buy(int32_t storeIndex) {
    // The price is read before SpendAndCount() touches the record, so the command carries the cost
    // as it stood when the purchase began.
    const int32_t cost = price();
    const auto reward = SpendAndCount();
    if (const auto& server = services().serverModule)
        server->BufferAction(Engine::New<BuyVersusStoreItemCommand>(storeIndex, cost, reward));
}

}  // namespace Kelvo::PVP
