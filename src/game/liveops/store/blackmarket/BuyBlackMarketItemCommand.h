#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Kelvo {

/// The black market's slot at `itemIndex` bought for the prices the player was shown; the server sells it only for
/// its own. The client has already spent them and counted the purchase. The kept fields are for the subscribers of
/// the command's addition and are never posted.
class BuyBlackMarketItemCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<BuyBlackMarketItemCommand>& type) {
        type.Name("Kelvo::BuyBlackMarketItemCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    BuyBlackMarketItemCommand() = default;
    BuyBlackMarketItemCommand(int32_t itemIndex, int32_t costSoft, int32_t costHard,
                              const BuyStoreItemCommand::Reward& reward);
    std::string id() const override { return "buyblackmarketitem"; }

    int32_t costSoft = 0;
    int32_t costHard = 0;
    std::string rewardParam;
    int32_t rewardAmount = 0;
    /// The reward's param, or its type's name when it has none.
    std::string rewardId;
    /// One object of "type", "id" and "amount" in a JSON array, as the reports name a reward.
    std::string rewardFormattedInfo;
};

}  // namespace Kelvo
