#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/store/StoreItem.h"
#include "game/model/records/core/Enums.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class EventCycleStoreItemRaw;
class GameRewardParsing;
class PlayerDetailManager;
class VipManager;
class Wallet;

/// A slot of the primary event cycle's store, priced in primary event tokens, in gold or in both. It reads its raw
/// slot in the player's cycle record, so a purchase counted there shows at once.
class EventCycleStoreItem : public StoreItem {
public:
    /// What every slot of a cycle's store reads and pays with.
    struct Services {
        Engine::Ref<Wallet> wallet;
        Engine::Ref<Tarnwick::Core::ServerModule> serverModule;
        Engine::Ref<VipManager> vipManager;
        Engine::Ref<PlayerDetailManager> playerDetail;
        Engine::Ref<GameRewardParsing> rewardParsing;
    };

    EventCycleStoreItem(Engine::Ref<EventCycleStoreItemRaw> record, Services services,
                        std::function<Faction()> faction);
    /// Turns the raw slot's goods into the reward the store shows.
    void Initialize();

    int32_t price() const override;
    bool backwardCompatibleBought() const override { return false; }
    int32_t maxPurchases() const override;
    int32_t purchases() const override;
    std::string rewardTitleId() const override;
    RewardType rewardType() const override;
    int32_t playerLevelRequirement() const override;
    int32_t vipLevelRequirement() const override;
    int32_t allianceLevelRequirement() const override;
    int32_t guiValue() const override;
    /// Spends both prices, counts the purchase in the raw slot and tells the server.
    void Buy(int32_t storeIndex) override;
    State GetState() const override;
    std::vector<Price> walletTest() const override;

    int32_t tokenPrice() const;
    int32_t hardPrice() const;

protected:
    virtual CurrencyType tokenCurrency() const { return CurrencyType::PrimaryEventToken; }
    virtual RewardType tokenRewardType() const { return RewardType::EventPrimaryTokens; }
    virtual void BufferPurchase(int32_t storeIndex, const BuyStoreItemCommand::Reward& reward);
    const Services& services() const { return m_Services; }

private:
    Engine::Ref<EventCycleStoreItemRaw> m_Record;
    Services m_Services;
    std::function<Faction()> m_Faction;
};

}  // namespace Kelvo
