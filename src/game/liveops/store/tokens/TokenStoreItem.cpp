/*
 * Reads a slot's limits and counts straight from its raw record, and pays for a purchase and
 * counts it in that same record. The state is worked out anew on every call, so what SpendAndCount
 * writes needs no separate refresh here.
 */
#include "game/liveops/store/tokens/TokenStoreItem.h"

#include <utility>

#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

TokenStoreItem::TokenStoreItem(Engine::Ref<BoughtStoreItemRaw> record, Services services, CurrencyType token,
                               TransactionTag tag)
    : m_Record(std::move(record)), m_Services(std::move(services)), m_Token(token), m_Tag(tag) {}

bool TokenStoreItem::backwardCompatibleBought() const { return m_Record->bought; }
int32_t TokenStoreItem::maxPurchases() const { return m_Record->maxPurchases; }
int32_t TokenStoreItem::purchases() const { return m_Record->purchases; }
int32_t TokenStoreItem::playerLevelRequirement() const { return m_Record->teamLevelRequirement; }
int32_t TokenStoreItem::vipLevelRequirement() const { return m_Record->vipLevelRequirement; }
int32_t TokenStoreItem::allianceLevelRequirement() const { return m_Record->allianceLevelRequirement; }
int32_t TokenStoreItem::guiValue() const { return m_Record->guiValue; }

int32_t TokenStoreItem::allianceLevelNumber() const {
    // Calling an empty std::function would throw, so a store without one reads as level 0.
    return m_Services.allianceLevel ? m_Services.allianceLevel() : 0;
}

BuyStoreItemCommand::Reward TokenStoreItem::SpendAndCount() {
    const int32_t cost = price();
    // A price of 0 or a missing wallet skips the spending, but the purchase is still counted
    // below.
    if (cost > 0 && m_Services.wallet) m_Services.wallet->data()->SpendCurrency(m_Token, cost, m_Tag);
    // The older form of a record keeps one flag, the other a count, so 1 purchase becomes 2.
    if (isBackWardCompatibleData())
        m_Record->bought = true;
    else
        m_Record->purchases += 1;
    BuyStoreItemCommand::Reward reward;
    // A slot without an item returns the reward as default-constructed.
    if (const auto& item = m_Record->item) reward = {item->type, item->param, item->amount};
    return reward;
}

StoreItem::State TokenStoreItem::GetState() const {
    // Tested before the locks, so a bought slot shows as bought even when its level requirements
    // are not met.
    if (bought()) return State::Bought;
    if (IsLocked(m_Services.vipManager, m_Services.playerDetail, allianceLevelNumber())) return State::Locked;
    return State::Buy;
}

}  // namespace Kelvo
