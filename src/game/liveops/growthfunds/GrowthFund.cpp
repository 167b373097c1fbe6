/*
 * Builds a fund's tiers from its tier table and answers queries by combining the config row with
 * the player's record. Claims and seen marks change that record first and then tell the manager,
 * which buffers a command for the server. The record's tierIndex is the index of the next tier to
 * claim, and it goes one past the last tier when the ladder is done. The manager is held weakly,
 * and without it only the local record changes.
 */
#include "game/liveops/growthfunds/GrowthFund.h"

#include <algorithm>

#include "engine/data/JsonSerializer.h"
#include "game/liveops/growthfunds/GrowthFundFactory.h"
#include "game/liveops/growthfunds/GrowthFundTier.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/model/data/core/VipData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/GrowthFundsDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/store/GrowthFundBase.h"
#include "game/model/tables/store/GrowthFundConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

namespace {

// Reads the row's reward text as a JSON list; a missing parser or empty text gives a tier without
// rewards.
std::vector<Engine::Ref<GameReward>> ParseRewards(const GrowthFundBaseRow& row, const GameRewardParsing* parsing) {
    std::vector<Engine::Ref<GameReward>> rewards;
    if (!parsing || row.rewards().empty()) return rewards;
    const auto records = Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(row.rewards());
    for (const auto& record : records)
        if (record) rewards.push_back(parsing->ConvertToGameReward(record));
    return rewards;
}

}  // namespace

GrowthFund::GrowthFund(Engine::Ref<GrowthFundConfigRow> row, const GrowthFundBase& tiers,
                       Engine::Ref<OneFundDataRaw> raw, Services services)
    : m_FundsConfigsRow(std::move(row)), m_RawData(std::move(raw)), m_Services(std::move(services)) {
    const GrowthFundFactory factory{m_Services.playerDetail, m_Services.localization};
    for (size_t i = 0; i < tiers.rows.size(); ++i) {
        const auto& tierRow = tiers.rows[i];
        if (!tierRow) continue;
        // The index counts the tiers kept so far, not i, so a skipped null row leaves no gap: rows
        // A, null, B give indexes 0 and 1. Claiming relies on the index matching the tier's place
        // in m_Tiers.
        m_Tiers.push_back(Engine::New<GrowthFundTier>(tierRow, ParseRewards(*tierRow, m_Services.rewardParsing.get()),
                                                      factory.Create(tierRow->objective(), tierRow->objectiveValue()),
                                                      static_cast<int32_t>(m_Tiers.size()), *this));
    }
}

GrowthFund::~GrowthFund() = default;

const std::string& GrowthFund::id() const { return m_FundsConfigsRow->ID(); }
const std::string& GrowthFund::storeId() const { return m_FundsConfigsRow->storeId(); }
int32_t GrowthFund::vipPoints() const { return m_FundsConfigsRow->vipPoints(); }
bool GrowthFund::isPurchased() const { return m_RawData->bought; }
int32_t GrowthFund::unclampedTierIndex() const { return m_RawData->tierIndex; }
int32_t GrowthFund::tierSeen() const { return m_RawData->tierSeen; }

int32_t GrowthFund::tierIndex() const {
    // With 5 tiers all claimed the record holds 5 and this gives 4, the last tier. The inner max
    // keeps the upper bound at 0 for a fund without tiers, as clamp needs bounds in order.
    return std::clamp(m_RawData->tierIndex, 0, std::max(0, static_cast<int32_t>(m_Tiers.size()) - 1));
}

Engine::Ref<GrowthFundTier> GrowthFund::currentTier() const {
    return m_Tiers.empty() ? nullptr : m_Tiers[static_cast<size_t>(tierIndex())];
}

bool GrowthFund::isCompleted() const { return m_RawData->tierIndex >= static_cast<int32_t>(m_Tiers.size()); }

bool GrowthFund::isProductInfoLoaded() const {
    // The store logs an error for a price asked before it started.
    return m_Services.iapManager && m_Services.iapManager->isInitialized() &&
           m_Services.iapManager->GetProductInformation(storeId()) != nullptr;
}

std::string GrowthFund::formattedPrice() const {
    if (!isProductInfoLoaded()) return {};
    return m_Services.iapManager->GetProductInformation(storeId())->localizedPriceString;
}

int32_t GrowthFund::totalGold() const {
    int32_t gold = 0;
    for (const auto& tier : m_Tiers) gold += tier->totalGold();
    return gold;
}

bool GrowthFund::hasNotification() const {
    if (!m_RawData->wasSeen) return true;
    return std::ranges::any_of(m_Tiers,
                               [](const Engine::Ref<GrowthFundTier>& tier) { return tier->hasNotification(); });
}

void GrowthFund::SolveNotifications() {
    auto manager = m_Services.manager.Lock();
    if (!m_RawData->wasSeen) {
        // Marked before the manager is told, because FundSeen raises StateChanged and a listener
        // may ask hasNotification again.
        m_RawData->wasSeen = true;
        if (manager) manager->FundSeen(*this);
    }
    int32_t number = 0;
    // Finds the highest tier with a notification, numbered from 1: notifications on indexes 0 and
    // 2 give 3, and 0 means none.
    for (size_t i = m_Tiers.size(); i > 0 && number == 0; --i)
        if (m_Tiers[i - 1]->hasNotification()) number = static_cast<int32_t>(i);
    if (number <= 0 || number <= m_RawData->tierSeen) return;
    m_RawData->tierSeen = number;
    // A bought fund's notifications depend on what can be claimed and not on tierSeen, so only an
    // unbought fund asks for a GUI update.
    if (manager) manager->TierSeen(*this, number, !isPurchased());
}

bool GrowthFund::showNoAdsSticker() const {
    if (isPurchased() || !m_Services.ads || !m_Services.ads->interstitialsEnabled()) return false;
    const auto vip = m_Services.vipManager ? m_Services.vipManager->data() : nullptr;
    if (!vip || vip->interstitialsOff()) return false;
    // The sticker needs this purchase's VIP points to lift the player to the level that turns
    // interstitials off.
    return vip->LevelAfterAddingPoints(vipPoints()) >= vip->interstitialsOffVipLevel();
}

bool GrowthFund::HasReward(const GameReward& reward) const {
    // Tiers below tierIndex are claimed and skipped. The max keeps a negative index from becoming
    // a huge size_t that would end the loop at once.
    for (size_t i = static_cast<size_t>(std::max(0, m_RawData->tierIndex)); i < m_Tiers.size(); ++i)
        for (const auto& own : m_Tiers[i]->rewards())
            if (own && reward.IsSameType(*own)) return true;
    return false;
}

void GrowthFund::PurchaseLocally() {
    m_RawData->bought = true;
    m_RawData->tierIndex = 0;
}

void GrowthFund::ClaimTier(GrowthFundTier& tier) {
    // Only the current tier moves the index, and it moves before Claim raises StateChanged, so
    // listeners already see the new position.
    if (currentTier().get() == &tier) m_RawData->tierIndex += 1;
    if (auto manager = m_Services.manager.Lock()) manager->Claim(tier);
}

void GrowthFund::Dispose() {
    for (const auto& tier : m_Tiers) tier->Dispose();
}

}  // namespace Kelvo
