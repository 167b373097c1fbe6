#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/StoreItem.h"

namespace Tarnwick::Core {
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class Wallet;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceStoreItemRaw;

/// A slot of the alliance store, priced in alliance tokens and locked below an alliance level. It reads the very
/// slot record the player's alliance data holds, so a purchase counted there shows at once.
class AllianceStoreItem : public StoreItem {
public:
    static constexpr const char* kRewardTitleId = "ID_AllianceStorePurchase";

    /// What every slot of the store reads and pays with.
    struct Services {
        Engine::Ref<VipManager> vipManager;
        Engine::Ref<PlayerDetailManager> playerDetail;
        Engine::Ref<Wallet> wallet;
        Engine::Ref<Tarnwick::Core::ServerModule> serverModule;
        /// The level of the player's alliance, 0 outside one.
        std::function<int32_t()> allianceLevel;
    };

    AllianceStoreItem(Engine::Ref<AllianceStoreItemRaw> record, Services services);

    int32_t price() const override;
    bool backwardCompatibleBought() const override;
    int32_t maxPurchases() const override;
    int32_t purchases() const override;
    std::string rewardTitleId() const override { return kRewardTitleId; }
    RewardType rewardType() const override { return RewardType::AllianceToken; }
    int32_t playerLevelRequirement() const override;
    int32_t vipLevelRequirement() const override;
    int32_t allianceLevelRequirement() const override;
    int32_t guiValue() const override;
    /// Spends the tokens, counts the purchase in the slot's record and buffers the purchase for the server.
    void Buy(int32_t storeIndex) override;
    State GetState() const override;
    int32_t allianceLevelNumber() const override { return m_Services.allianceLevel ? m_Services.allianceLevel() : 0; }
    std::vector<Price> walletTest() const override { return {{CurrencyType::AllianceToken, price()}}; }

private:
    Engine::Ref<AllianceStoreItemRaw> m_Record;
    Services m_Services;
};

}  // namespace Kelvo::Alliances
