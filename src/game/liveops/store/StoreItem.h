#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

class GameReward;
class PlayerDetailManager;
class VipManager;

/// One slot of a currency store: what it sells, for how much, how often, and for whom. Each store's slots derive
/// from it with their own record and purchase.
class StoreItem : public Engine::Object {
public:
    enum class State : int32_t { Buy = 0, Bought = 1, Locked = 2 };
    /// An amount of one currency that the wallet must hold before the slot is bought.
    struct Price {
        CurrencyType currency;
        int32_t amount;
    };

    virtual int32_t price() const = 0;
    /// The purchase mark of slots from before purchase counts.
    virtual bool backwardCompatibleBought() const = 0;
    /// Negative: unlimited; 0: bought once, by `backwardCompatibleBought`.
    virtual int32_t maxPurchases() const = 0;
    virtual int32_t purchases() const = 0;
    virtual std::string rewardTitleId() const = 0;
    virtual RewardType rewardType() const = 0;
    virtual int32_t playerLevelRequirement() const = 0;
    virtual int32_t vipLevelRequirement() const = 0;
    virtual int32_t allianceLevelRequirement() const = 0;
    virtual int32_t guiValue() const = 0;
    /// Spends the price and tells the server; `storeIndex` is the slot's place in its store.
    virtual void Buy(int32_t storeIndex) = 0;
    virtual State GetState() const = 0;
    /// What the wallet must hold before a purchase, in the order it is tested; a slot without a test gives none.
    virtual std::vector<Price> walletTest() const { return {}; }
    /// The level of the player's alliance that the alliance requirement is compared with, 0 outside one.
    virtual int32_t allianceLevelNumber() const { return 0; }

    int32_t purchasesRemaining() const;
    bool bought() const { return purchasesRemaining() < 1; }
    bool isBackWardCompatibleData() const { return maxPurchases() == 0; }
    bool isInfinityPurchases() const { return maxPurchases() < 0; }
    bool hasPlayerLevelRequirement() const { return playerLevelRequirement() > 0; }
    bool hasVipLevelRequirement() const { return vipLevelRequirement() > 0; }
    bool hasAllianceLevelRequirement() const { return allianceLevelRequirement() > 0; }
    /// Locked while the player falls short of every level the slot requires; a slot that requires none is open.
    /// `allianceLevel` is the level of the player's alliance, 0 outside one.
    bool IsLocked(const Engine::Ref<VipManager>& vipManager, const Engine::Ref<PlayerDetailManager>& playerDetail,
                  int32_t allianceLevel) const;

    Engine::Ref<GameReward> reward;
};

}  // namespace Kelvo
