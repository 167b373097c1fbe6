#include "game/social/alliances/store/AllianceStoreItem.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/wallet/CurrencyType.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Kelvo::Alliances {

AllianceStoreItem::AllianceStoreItem(Engine::Ref<AllianceStoreItemRaw> record, Services services)
    : m_Record(std::move(record)), m_Services(std::move(services)) {}

int32_t AllianceStoreItem::price() const { return m_Record->price; }
bool AllianceStoreItem::backwardCompatibleBought() const { return m_Record->bought; }
int32_t AllianceStoreItem::maxPurchases() const { return m_Record->maxPurchases; }
int32_t AllianceStoreItem::purchases() const { return m_Record->purchases; }
int32_t AllianceStoreItem::playerLevelRequirement() const { return m_Record->teamLevelRequirement; }
int32_t AllianceStoreItem::vipLevelRequirement() const { return m_Record->vipLevelRequirement; }
int32_t AllianceStoreItem::allianceLevelRequirement() const { return m_Record->allianceLevelRequirement; }
int32_t AllianceStoreItem::guiValue() const { return m_Record->guiValue; }

void AllianceStoreItem::Buy(int32_t storeIndex) {
    const int32_t cost = price();
    if (cost > 0 && m_Services.wallet)
        m_Services.wallet->data()->SpendCurrency(CurrencyType::AllianceToken, cost,
                                                 TransactionTag::AllianceShopPurchase);
    if (isBackWardCompatibleData())
        m_Record->bought = true;
    else
        m_Record->purchases += 1;
    if (!m_Services.serverModule) return;
    BuyStoreItemCommand::Reward bought;
    if (m_Record->item) bought = {m_Record->item->type, m_Record->item->param, m_Record->item->amount};
    m_Services.serverModule->BufferAction(Engine::New<BuyAllianceStoreItemCommand>(storeIndex, cost, bought));
}

StoreItem::State AllianceStoreItem::GetState() const {
    if (bought()) return State::Bought;
    if (IsLocked(m_Services.vipManager, m_Services.playerDetail, allianceLevelNumber())) return State::Locked;
    return State::Buy;
}

}  // namespace Kelvo::Alliances
