/*
 * Presents one raw store slot as an item to show and buy. Prices, limits and the purchase count
 * are read from the shared record at each call, so nothing has to be refreshed after a purchase.
 * Buy spends from the wallet, counts the purchase and passes it to BufferPurchase, which a derived
 * slot can override along with the token's currency and reward type. The faction comes from a
 * callback and is asked for at each use.
 */
#include "game/liveops/events/cycles/EventCycleStoreItem.h"

#include <utility>

#include "framework/server/module/ServerModule.h"
#include "game/liveops/events/cycles/EventCycleCommands.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

EventCycleStoreItem::EventCycleStoreItem(Engine::Ref<EventCycleStoreItemRaw> record, Services services,
                                         std::function<Faction()> faction)
    : m_Record(std::move(record)), m_Services(std::move(services)), m_Faction(std::move(faction)) {}

void EventCycleStoreItem::Initialize() {
    if (m_Services.rewardParsing && m_Record->item)
        reward = m_Services.rewardParsing->ConvertToGameReward(m_Record->item);
}

int32_t EventCycleStoreItem::tokenPrice() const { return m_Record->tokens; }
int32_t EventCycleStoreItem::hardPrice() const { return m_Record->costHard; }
// With both prices set only the tokens are given: 50 tokens and 20 gold read as 50. walletTest
// lists the two together.
int32_t EventCycleStoreItem::price() const { return tokenPrice() > 0 ? tokenPrice() : hardPrice(); }
int32_t EventCycleStoreItem::maxPurchases() const { return m_Record->maxPurchases; }
int32_t EventCycleStoreItem::purchases() const { return m_Record->purchases; }
int32_t EventCycleStoreItem::playerLevelRequirement() const { return m_Record->teamLevelRequirement; }
int32_t EventCycleStoreItem::vipLevelRequirement() const { return m_Record->vipLevelRequirement; }
int32_t EventCycleStoreItem::allianceLevelRequirement() const { return m_Record->allianceLevelRequirement; }
int32_t EventCycleStoreItem::guiValue() const { return m_Record->guiValue; }

std::string EventCycleStoreItem::rewardTitleId() const {
    // Asked once and kept, so that the test and the lookup see the same faction; None gets an
    // empty title instead of a lookup.
    const Faction faction = m_Faction();
    return faction == Faction::None ? std::string()
                                    : FactionGui::GetDefinition(faction)->factionStoreRewardDialogLocalizationId;
}

// Keeps to the same split as price(): a slot without a token price shows gold, even when its gold
// price is 0 too.
RewardType EventCycleStoreItem::rewardType() const { return tokenPrice() < 1 ? RewardType::Hard : tokenRewardType(); }

std::vector<StoreItem::Price> EventCycleStoreItem::walletTest() const {
    // Gold is asked for first: a player short of both is sent to find gold.
    std::vector<Price> prices;
    if (hardPrice() > 0) prices.push_back({CurrencyType::Hard, hardPrice()});
    if (tokenPrice() > 0) prices.push_back({tokenCurrency(), tokenPrice()});
    return prices;
}

void EventCycleStoreItem::Buy(int32_t storeIndex) {
    if (const auto& wallet = m_Services.wallet) {
        if (hardPrice() > 0)
            wallet->data()->SpendCurrency(CurrencyType::Hard, hardPrice(), TransactionTag::EventStorePurchase);
        if (tokenPrice() > 0)
            wallet->data()->SpendCurrency(tokenCurrency(), tokenPrice(), TransactionTag::EventStorePurchase);
    }
    // The record is shared with the cycle's data, so purchases() and a store rebuilt over the same
    // record both see the new count.
    m_Record->purchases += 1;
    BuyStoreItemCommand::Reward bought;
    // A slot without goods is still reported, with the reward left at its defaults.
    if (const auto& item = m_Record->item) bought = {item->type, item->param, item->amount};
    BufferPurchase(storeIndex, bought);
}

void EventCycleStoreItem::BufferPurchase(int32_t storeIndex, const BuyStoreItemCommand::Reward& reward) {
    if (!m_Services.serverModule) return;
    // Both prices and the faction of this moment go along, whichever of the prices was above zero.
    m_Services.serverModule->BufferAction(
        Engine::New<BuyEventStoreItemCommand>(storeIndex, tokenPrice(), hardPrice(), m_Faction(), reward));
}

StoreItem::State EventCycleStoreItem::GetState() const {
    // Tested before the lock: a slot that is bought and also fails a requirement reads as Bought.
    if (bought()) return State::Bought;
    if (IsLocked(m_Services.vipManager, m_Services.playerDetail, 0)) return State::Locked;
    return State::Buy;
}

}  // namespace Kelvo
