#include "game/modes/zones/dark-zone/DarkZoneStoreItem.h"

#include "framework/server/module/ServerModule.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/wallet/CurrencyType.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Kelvo {

DarkZoneStoreItem::DarkZoneStoreItem(Engine::Ref<DarkZoneStoreItemRaw> record, Services services)
    : m_Record(std::move(record)), m_Services(std::move(services)) {}

int32_t DarkZoneStoreItem::price() const { return m_Record->tokenPrice; }
bool DarkZoneStoreItem::backwardCompatibleBought() const { return m_Record->bought; }
int32_t DarkZoneStoreItem::maxPurchases() const { return m_Record->maxPurchases; }
int32_t DarkZoneStoreItem::purchases() const { return m_Record->purchases; }
int32_t DarkZoneStoreItem::playerLevelRequirement() const { return m_Record->teamLevelRequirement; }
int32_t DarkZoneStoreItem::vipLevelRequirement() const { return m_Record->vipLevelRequirement; }
int32_t DarkZoneStoreItem::allianceLevelRequirement() const { return m_Record->allianceLevelRequirement; }
int32_t DarkZoneStoreItem::guiValue() const { return m_Record->guiValue; }

std::vector<StoreItem::Price> DarkZoneStoreItem::walletTest() const { return {{CurrencyType::DarkZoneToken, price()}}; }

void DarkZoneStoreItem::Buy(int32_t storeIndex) {
    const int32_t cost = price();
    if (cost > 0 && m_Services.wallet)
        m_Services.wallet->data()->SpendCurrency(CurrencyType::DarkZoneToken, cost,
                                                 TransactionTag::DarkZoneShopPurchase);
    if (isBackWardCompatibleData())
        m_Record->bought = true;
    else
        m_Record->purchases += 1;
    if (!m_Services.serverModule) return;
    BuyStoreItemCommand::Reward reward;
    if (const auto& item = m_Record->item) reward = {item->type, item->param, item->amount};
    m_Services.serverModule->BufferAction(Engine::New<BuyDarkZoneItemCommand>(storeIndex, cost, reward));
}

StoreItem::State DarkZoneStoreItem::GetState() const {
    if (bought()) return State::Bought;
    if (IsLocked(m_Services.vipManager, m_Services.playerDetail, allianceLevelNumber())) return State::Locked;
    return State::Buy;
}

}  // namespace Kelvo
