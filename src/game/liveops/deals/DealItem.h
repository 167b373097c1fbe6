#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/store/StoreItem.h"
#include "game/model/records/store/DealsDataRaw.h"

namespace Kelvo {

class DealsManager;
class GameReward;
class GameRewardParsing;
class HeroManager;
class KelvoIAPManager;
class PlayerDetailManager;
class VipManager;

/// One slot of a deals store: a bundle of rewards sold for a store product or given for free, within a purchase
/// limit of the period, and locked while none of its requirements is met. It reads the raw slot, which a counted
/// purchase changes in place.
class DealItem : public Engine::Object {
public:
    /// What every slot reads.
    struct Services {
        Engine::Ref<KelvoIAPManager> iapManager;
        Engine::Weak<DealsManager> dealsManager;
        Engine::Ref<VipManager> vipManager;
        Engine::Ref<PlayerDetailManager> playerDetail;
        Engine::Ref<HeroManager> heroManager;
        Engine::Ref<GameRewardParsing> rewardParsing;
        /// The level of the player's alliance, 0 outside one.
        std::function<int32_t()> allianceLevel;
    };

    DealItem(Engine::Ref<DealItemRaw> raw, std::string storeId, int32_t slotIndex, Services services);

    const std::string& storeId() const { return m_StoreId; }
    int32_t slotIndex() const { return m_SlotIndex; }
    const std::vector<Engine::Ref<GameReward>>& allRewards() const { return m_AllRewards; }
    /// The rewards without the VIP points.
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    const Engine::Ref<GameReward>& vipReward() const { return m_VipReward; }

    bool isFree() const { return m_Raw->inAppPrice.empty(); }
    const std::string& inAppId() const { return m_Raw->inAppPrice; }
    int32_t purchases() const { return m_Raw->purchases; }
    int32_t maxPurchases() const { return m_Raw->maxPurchases; }
    int32_t value() const { return m_Raw->value; }
    int32_t playerLevelRequirement() const { return m_Raw->teamLevelRequirement; }
    int32_t vipLevelRequirement() const { return m_Raw->vipLevelRequirement; }
    int32_t allianceLevelRequirement() const { return m_Raw->allianceLevelRequirement; }
    bool hasPlayerLevelRequirement() const { return playerLevelRequirement() > 0; }
    bool hasVipLevelRequirement() const { return vipLevelRequirement() > 0; }
    bool hasAllianceLevelRequirement() const { return allianceLevelRequirement() > 0; }
    bool isMultiple() const { return m_Rewards.size() > 1; }
    bool isInfinityPurchases() const { return maxPurchases() < 0; }
    int32_t purchasesRemaining() const { return isInfinityPurchases() ? 1 : maxPurchases() - purchases(); }
    bool bought() const { return !isInfinityPurchases() && maxPurchases() - purchases() < 1; }
    bool isProductInfoLoaded() const;
    /// The store's price text, or "?" while the store has none.
    std::string formattedPrice() const;
    bool hasRedNotification() const { return isFree() && purchases() < maxPurchases(); }
    bool hasGreenNotification() const;

    /// The player levels the requirements compare with.
    int32_t playerLevel() const;
    int32_t vipLevel() const;
    int32_t allianceLevel() const;

    void Buy();
    StoreItem::State GetState() const;
    void IncreasePurchases() { m_Raw->purchases += 1; }
    bool ContainCardReward(const std::string& cardId, bool& canBeClaimed) const;
    bool ContainsReward(const GameReward& reward) const;

private:
    bool IsLocked() const;

    Engine::Ref<DealItemRaw> m_Raw;
    std::string m_StoreId;
    int32_t m_SlotIndex = 0;
    Services m_Services;
    std::vector<Engine::Ref<GameReward>> m_AllRewards;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Ref<GameReward> m_VipReward;
};

/// One row of a deals store as the deals tab lays it out: one slot, or a left and a right one.
class DealRecordData : public Engine::Object {
public:
    explicit DealRecordData(Engine::Ref<DealItem> single) : first(std::move(single)) {}
    DealRecordData(Engine::Ref<DealItem> left, Engine::Ref<DealItem> right)
        : first(std::move(left)), second(std::move(right)) {}

    const Engine::Ref<DealItem> first;
    const Engine::Ref<DealItem> second;
};

}  // namespace Kelvo
