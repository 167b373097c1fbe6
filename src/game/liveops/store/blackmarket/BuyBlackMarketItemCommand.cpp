/*
 * Builds the purchase command, posting the slot index and both prices as text and keeping the
 * reward's details only as fields.
 */
#include "game/liveops/store/blackmarket/BuyBlackMarketItemCommand.h"

#include <tuple>

#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(BuyBlackMarketItemCommand);

BuyBlackMarketItemCommand::BuyBlackMarketItemCommand(int32_t itemIndex, int32_t costSoft, int32_t costHard,
                                                     const BuyStoreItemCommand::Reward& reward)
    : costSoft(costSoft), costHard(costHard), rewardParam(reward.param), rewardAmount(reward.amount) {
    postData["itemIndex"] = CommandText::Int(itemIndex);
    postData["costSoft"] = CommandText::Int(costSoft);
    postData["costHard"] = CommandText::Int(costHard);
    // NamesOf() returns the id first and the formatted text second; both targets are strings, so
    // swapping them would still compile.
    std::tie(rewardId, rewardFormattedInfo) = BuyStoreItemCommand::NamesOf(reward);
}

}  // namespace Kelvo
