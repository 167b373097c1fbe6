#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/store/StoreItem.h"
#include "game/model/wallet/CurrencyType.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {

class BoughtStoreItemRaw;
class PlayerDetailManager;
class VipManager;
class Wallet;

/// A slot of a store priced in one kind of token. It reads its raw slot in the store's record, so a purchase
/// counted there shows at once; each store tells the server of a purchase by its own command.
class TokenStoreItem : public StoreItem {
public:
    /// What every slot of such a store reads and pays with.
    struct Services {
        Engine::Ref<VipManager> vipManager;
        Engine::Ref<PlayerDetailManager> playerDetail;
        Engine::Ref<Wallet> wallet;
        Engine::Ref<Tarnwick::Core::ServerModule> serverModule;
        /// The level of the player's alliance, 0 outside one; none for stores that need no alliance.
        std::function<int32_t()> allianceLevel;
    };

    TokenStoreItem(Engine::Ref<BoughtStoreItemRaw> record, Services services, CurrencyType token, TransactionTag tag);

    bool backwardCompatibleBought() const override;
    int32_t maxPurchases() const override;
    int32_t purchases() const override;
    int32_t playerLevelRequirement() const override;
    int32_t vipLevelRequirement() const override;
    int32_t allianceLevelRequirement() const override;
    int32_t guiValue() const override;
    int32_t allianceLevelNumber() const override;
    State GetState() const override;
    std::vector<Price> walletTest() const override { return {{m_Token, price()}}; }

protected:
    /// Spends the tokens and counts the purchase in the slot's record; gives what the server is told of the slot.
    BuyStoreItemCommand::Reward SpendAndCount();
    const Services& services() const { return m_Services; }

private:
    Engine::Ref<BoughtStoreItemRaw> m_Record;
    Services m_Services;
    CurrencyType m_Token;
    TransactionTag m_Tag;
};

}  // namespace Kelvo
