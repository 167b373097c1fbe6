#include "game/start/server/commands/offers/OfferCommands.h"

#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(OfferShownCommand);
KELVO_REGISTER(OfferExpiredCommand);
KELVO_REGISTER(TriggerOfferCommand);
KELVO_REGISTER(ClaimGrowthFundTierCommand);

ClaimGrowthFundTierCommand::ClaimGrowthFundTierCommand(int32_t tierIndex, const std::string& fundId) {
    postData["tier"] = CommandText::Int(static_cast<int64_t>(tierIndex) + 1);
    postData["fundId"] = fundId;
}

}  // namespace Kelvo
