/*
 * Fills the growth-fund requests that name a tier; both post it counted from one, though their
 * callers count differently.
 */
#include "game/start/server/commands/offers/OfferCommands.h"

#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(OfferShownCommand);
KELVO_REGISTER(OfferExpiredCommand);
KELVO_REGISTER(TriggerOfferCommand);
KELVO_REGISTER(ClaimGrowthFundTierCommand);
KELVO_REGISTER(GrowthFundSeenCommand);
KELVO_REGISTER(GrowthFundTierSeenCommand);

ClaimGrowthFundTierCommand::ClaimGrowthFundTierCommand(int32_t tierIndex, const std::string& fundId) {
    // Index 0 is posted as tier 1. Widening first keeps the addition from overflowing at the
    // largest int32_t.
    postData["tier"] = CommandText::Int(static_cast<int64_t>(tierIndex) + 1);
    postData["fundId"] = fundId;
}

GrowthFundTierSeenCommand::GrowthFundTierSeenCommand(const std::string& fundId, int32_t tierNumber) {
    postData["id"] = fundId;
    // Already counted from one, so nothing is added.
    postData["tier"] = CommandText::Int(tierNumber);
}

}  // namespace Kelvo
