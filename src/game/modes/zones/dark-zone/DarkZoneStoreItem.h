#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/store/StoreItem.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class DarkZoneStoreItemRaw;
class PlayerDetailManager;
class VipManager;
class Wallet;

/// A slot of the dark-zone token store, priced in dark-zone tokens. It reads its raw slot in the dark-zone record,
/// so a purchase counted there shows at once.
class DarkZoneStoreItem : public StoreItem {
public:
    static constexpr const char* kRewardTitleId = "ID_DarkZoneStorePurchase";

    /// What every slot of the store reads and pays with.
    struct Services {
        Engine::Ref<VipManager> vipManager;
        Engine::Ref<PlayerDetailManager> playerDetail;
        Engine::Ref<Wallet> wallet;
        Engine::Ref<Tarnwick::Core::ServerModule> serverModule;
    };

    DarkZoneStoreItem(Engine::Ref<DarkZoneStoreItemRaw> record, Services services);

    int32_t price() const override;
    bool backwardCompatibleBought() const override;
    int32_t maxPurchases() const override;
    int32_t purchases() const override;
    std::string rewardTitleId() const override { return kRewardTitleId; }
    RewardType rewardType() const override { return RewardType::DarkZoneToken; }
    int32_t playerLevelRequirement() const override;
    int32_t vipLevelRequirement() const override;
    int32_t allianceLevelRequirement() const override;
    int32_t guiValue() const override;
    /// Spends the tokens, counts the purchase in the slot's record and tells the server.
    void Buy(int32_t storeIndex) override;
    State GetState() const override;
    std::vector<Price> walletTest() const override;

private:
    Engine::Ref<DarkZoneStoreItemRaw> m_Record;
    Services m_Services;
};

}  // namespace Kelvo
