/*
 * Sells one black market slot out of its raw record. The getters pass the record's fields on, and
 * Buy() writes the purchase back into the same record, so the next GetState() works from the new
 * values. Buy() makes no check of its own on state or funds; the caller has to settle both
 * beforehand.
 */
#include "game/liveops/store/blackmarket/BlackMarketStoreItem.h"

#include "framework/server/module/ServerModule.h"
#include "game/liveops/store/blackmarket/BuyBlackMarketItemCommand.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/wallet/CurrencyType.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

BlackMarketStoreItem::BlackMarketStoreItem(Engine::Ref<BlackMarketStoreItemRaw> record, Services services)
    : m_Record(std::move(record)), m_Services(std::move(services)) {}

int32_t BlackMarketStoreItem::softPrice() const { return m_Record->costSoft; }
int32_t BlackMarketStoreItem::hardPrice() const { return m_Record->costHard; }
bool BlackMarketStoreItem::backwardCompatibleBought() const { return m_Record->bought; }
int32_t BlackMarketStoreItem::maxPurchases() const { return m_Record->maxPurchases; }
int32_t BlackMarketStoreItem::purchases() const { return m_Record->purchases; }
int32_t BlackMarketStoreItem::playerLevelRequirement() const { return m_Record->teamLevelRequirement; }
int32_t BlackMarketStoreItem::vipLevelRequirement() const { return m_Record->vipLevelRequirement; }
int32_t BlackMarketStoreItem::allianceLevelRequirement() const { return m_Record->allianceLevelRequirement; }
int32_t BlackMarketStoreItem::guiValue() const { return m_Record->guiValue; }

void BlackMarketStoreItem::Buy(int32_t storeIndex) {
    // A slot priced in both currencies charges both.
    if (m_Services.wallet) {
        const auto& wallet = m_Services.wallet->data();
        if (hardPrice() > 0)
            wallet->SpendCurrency(CurrencyType::Hard, hardPrice(), TransactionTag::BlackMarketPurchase);
        if (softPrice() > 0)
            wallet->SpendCurrency(CurrencyType::Soft, softPrice(), TransactionTag::BlackMarketPurchase);
    }
    // A record keeps its purchases either as a flag or as a counter, and only the form it uses is
    // updated. In the counter form a slot with 1 purchase goes to 2 and `bought` is left alone.
    if (isBackWardCompatibleData())
        m_Record->bought = true;
    else
        m_Record->purchases += 1;
    // Without a server module the price and the purchase still count locally, but no command is
    // buffered.
    if (!m_Services.serverModule) return;
    BuyStoreItemCommand::Reward goods;
    // A slot without an item sends a default Reward; the prices and index are posted all the same.
    if (const auto& item = m_Record->item) goods = {item->type, item->param, item->amount};
    m_Services.serverModule->BufferAction(
        Engine::New<BuyBlackMarketItemCommand>(storeIndex, m_Record->costSoft, m_Record->costHard, goods));
}

StoreItem::State BlackMarketStoreItem::GetState() const {
    // Tested before the lock, so a slot already bought reads as bought even if its level
    // requirements are not met.
    if (bought()) return State::Bought;
    if (IsLocked(m_Services.vipManager, m_Services.playerDetail, allianceLevelNumber())) return State::Locked;
    return State::Buy;
}

}  // namespace Kelvo
