#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class AdvertisementManager;
class GameReward;
class GameRewardParsing;
class GrowthFundBase;
class GrowthFundConfigRow;
class GrowthFundsManager;
class GrowthFundTier;
class KelvoIAPManager;
class OneFundDataRaw;
class PlayerDetailManager;
class VipManager;

/// A store product bought once that pays a ladder of tiers as the player reaches them, claimed in order. Its
/// state is the player's record of it, which a purchase, a claim or a seen mark changes in place.
class GrowthFund : public Engine::Object {
public:
    /// What every fund and its tiers read.
    struct Services {
        Engine::Weak<GrowthFundsManager> manager;
        Engine::Ref<KelvoIAPManager> iapManager;
        Engine::Ref<AdvertisementManager> ads;
        Engine::Ref<VipManager> vipManager;
        Engine::Ref<GameRewardParsing> rewardParsing;
        Engine::Ref<PlayerDetailManager> playerDetail;
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization;
    };

    GrowthFund(Engine::Ref<GrowthFundConfigRow> row, const GrowthFundBase& tiers, Engine::Ref<OneFundDataRaw> raw,
               Services services);
    ~GrowthFund() override;

    const std::string& id() const;
    const std::string& storeId() const;
    int32_t vipPoints() const;
    bool isPurchased() const;
    const std::vector<Engine::Ref<GrowthFundTier>>& tiers() const { return m_Tiers; }
    int32_t unclampedTierIndex() const;
    int32_t tierIndex() const;
    /// None for a fund without tiers.
    Engine::Ref<GrowthFundTier> currentTier() const;
    bool isCompleted() const;
    int32_t tierSeen() const;
    bool isProductInfoLoaded() const;
    /// The store's price text; empty while the store has none.
    std::string formattedPrice() const;
    int32_t totalGold() const;
    bool hasNotification() const;
    /// Marks the fund and its reached tiers as seen, at the server too.
    void SolveNotifications();
    bool showNoAdsSticker() const;
    /// Whether a tier still to be claimed pays a reward of that kind.
    bool HasReward(const GameReward& reward) const;
    void PurchaseLocally();
    void ClaimTier(GrowthFundTier& tier);
    void Dispose();

private:
    Engine::Ref<GrowthFundConfigRow> m_FundsConfigsRow;
    Engine::Ref<OneFundDataRaw> m_RawData;
    Services m_Services;
    std::vector<Engine::Ref<GrowthFundTier>> m_Tiers;
};

}  // namespace Kelvo
