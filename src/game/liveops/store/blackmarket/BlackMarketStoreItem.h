#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/StoreItem.h"

namespace Kelvo {

class BlackMarketStoreItemRaw;
class Wallet;

}  // namespace Kelvo

namespace Tarnwick::Core {
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// A slot of the black market, shown at its soft price when it has one and at its gold price otherwise; a slot
/// priced in both currencies charges both. It reads its raw slot record, so a purchase counted there shows at once.
class BlackMarketStoreItem : public StoreItem {
public:
    static constexpr const char* kRewardTitleId = "ID_BlackMarketStorePurchase";

    /// What every slot of the store reads and pays with.
    struct Services {
        Engine::Ref<VipManager> vipManager;
        Engine::Ref<PlayerDetailManager> playerDetail;
        Engine::Ref<Wallet> wallet;
        Engine::Ref<Tarnwick::Core::ServerModule> serverModule;
        /// The level of the player's alliance, 0 outside one.
        std::function<int32_t()> allianceLevel;
    };

    BlackMarketStoreItem(Engine::Ref<BlackMarketStoreItemRaw> record, Services services);

    int32_t softPrice() const;
    int32_t hardPrice() const;

    int32_t price() const override { return softPrice() > 0 ? softPrice() : hardPrice(); }
    bool backwardCompatibleBought() const override;
    int32_t maxPurchases() const override;
    int32_t purchases() const override;
    std::string rewardTitleId() const override { return kRewardTitleId; }
    RewardType rewardType() const override { return softPrice() >= 1 ? RewardType::Soft : RewardType::Hard; }
    int32_t playerLevelRequirement() const override;
    int32_t vipLevelRequirement() const override;
    int32_t allianceLevelRequirement() const override;
    int32_t guiValue() const override;
    /// Spends both prices, counts the purchase in the slot's record and buffers it for the server.
    void Buy(int32_t storeIndex) override;
    State GetState() const override;
    int32_t allianceLevelNumber() const override { return m_Services.allianceLevel ? m_Services.allianceLevel() : 0; }
    /// Soft currency for the soft price, then gold for the gold price.
    std::vector<Price> walletTest() const override {
        return {{CurrencyType::Soft, softPrice()}, {CurrencyType::Hard, hardPrice()}};
    }

private:
    Engine::Ref<BlackMarketStoreItemRaw> m_Record;
    Services m_Services;
};

}  // namespace Kelvo
