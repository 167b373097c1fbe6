/*
 * Turns a raw slot into what the deals tab can show and sell. The rewards are parsed and sorted
 * once at construction, while counts, limits and requirements are read from the shared raw slot at
 * each call, so a counted purchase shows in GetState at once. Prices, levels and hero needs come
 * from the services, and a missing service yields "?", 0 or false. Buying is handed to the deals
 * manager.
 */
#include "game/liveops/deals/DealItem.h"

#include <algorithm>

#include "framework/server/purchases/IBillingService.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/vip/VipManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

DealItem::DealItem(Engine::Ref<DealItemRaw> raw, std::string storeId, int32_t slotIndex, Services services)
    : m_Raw(std::move(raw)), m_StoreId(std::move(storeId)), m_SlotIndex(slotIndex), m_Services(std::move(services)) {
    // Without a parser all reward lists stay empty and the slot still works for its price, limit
    // and lock.
    if (m_Services.rewardParsing)
        m_AllRewards = m_Services.rewardParsing->ConvertToGameRewards(&m_Raw->rewards, nullptr, false);
    for (const auto& reward : m_AllRewards) {
        if (!reward) continue;
        // VIP points stay out of m_Rewards, so isMultiple ignores them: a card with VIP points
        // still counts as a single reward.
        if (reward.As<GameRewardVipPoints>())
            m_VipReward = reward;
        else
            m_Rewards.push_back(reward);
    }
}

bool DealItem::isProductInfoLoaded() const {
    const auto& iap = m_Services.iapManager;
    return !isFree() && iap && iap->isInitialized() && iap->GetProductInformation(inAppId()) != nullptr;
}

std::string DealItem::formattedPrice() const {
    if (!isProductInfoLoaded()) return "?";
    return m_Services.iapManager->GetProductInformation(inAppId())->localizedPriceString;
}

bool DealItem::hasGreenNotification() const {
    if (!m_Services.heroManager) return false;
    return std::ranges::any_of(m_Rewards, [&](const Engine::Ref<GameReward>& reward) {
        const auto card = reward.As<GameRewardCard>();
        return card && card->card() && !m_Services.heroManager->CardRequiredByHeroes(card->card()).empty();
    });
}

int32_t DealItem::playerLevel() const {
    const auto& detail = m_Services.playerDetail;
    return detail && detail->data() ? detail->data()->levelNumber() : 0;
}

int32_t DealItem::vipLevel() const {
    const auto& vip = m_Services.vipManager;
    return vip && vip->data() ? vip->data()->displayLevelNumber() : 0;
}

int32_t DealItem::allianceLevel() const { return m_Services.allianceLevel ? m_Services.allianceLevel() : 0; }

bool DealItem::IsLocked() const {
    // A slot without requirements must leave here, as the three tests below would all be false and
    // lock it. An unset requirement counts as not met; otherwise it would open every slot. With
    // player level 10 and VIP 5 required, level 8 with VIP 5 gets in.
    if (!hasPlayerLevelRequirement() && !hasVipLevelRequirement() && !hasAllianceLevelRequirement()) return false;
    // Meeting any one of the requirements opens the slot.
    const bool playerMet = hasPlayerLevelRequirement() && playerLevel() >= playerLevelRequirement();
    const bool vipMet = hasVipLevelRequirement() && vipLevel() >= vipLevelRequirement();
    const bool allianceMet = hasAllianceLevelRequirement() && allianceLevel() >= allianceLevelRequirement();
    return !playerMet && !vipMet && !allianceMet;
}

StoreItem::State DealItem::GetState() const {
    // Sold out wins over locked. With a limit of 3 the third purchase gives Bought, and a limit of
    // 0 gives it from the start.
    if (!isInfinityPurchases() && purchases() >= maxPurchases()) return StoreItem::State::Bought;
    return IsLocked() ? StoreItem::State::Locked : StoreItem::State::Buy;
}

void DealItem::Buy() {
    const char* title = m_StoreId == "monthly"  ? "ID_MonthlyDealsReward"
                        : m_StoreId == "weekly" ? "ID_WeeklyDealsReward"
                                                : "ID_DailyDealsReward";
    const std::optional<std::string> description = isFree() ? std::optional<std::string>("") : std::nullopt;
    // The manager is held weakly, so a tap after it is gone does nothing.
    if (auto manager = m_Services.dealsManager.Lock())
        manager->BuyDeal(Engine::Ref<DealItem>(this), title, description);
}

bool DealItem::ContainCardReward(const std::string& cardId, bool& canBeClaimed) const {
    // Set before the search, so the caller gets it even when the card is not found. It reflects
    // the purchase limit only, not the lock.
    canBeClaimed = isInfinityPurchases() || purchasesRemaining() > 0;
    return std::ranges::any_of(m_Rewards, [&](const Engine::Ref<GameReward>& reward) {
        return reward.As<GameRewardCard>() && reward->param() == cardId;
    });
}

bool DealItem::ContainsReward(const GameReward& reward) const {
    return std::ranges::any_of(m_Rewards,
                               [&](const Engine::Ref<GameReward>& own) { return own && reward.IsSameType(*own); });
}

}  // namespace Kelvo
