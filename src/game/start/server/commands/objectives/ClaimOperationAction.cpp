/*
 * Builds the claim request for an operation or its pack's bonus rewards, and logs once the claim
 * succeeds.
 */
#include "game/start/server/commands/objectives/ClaimOperationAction.h"

#include "engine/core/Log.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(ClaimOperationResult);
KELVO_REGISTER(ClaimOperationAction);

// The bonus flag goes out beside the operation id, so a bonus claim still carries one.
ClaimOperationAction::ClaimOperationAction(const std::string& packId, int32_t operationId, bool isBonusRewards) {
    postData["packId"] = packId;
    postData["operationId"] = CommandText::Int(operationId);
    postData["isBonus"] = CommandText::Flag(isBonusRewards);
}

void ClaimOperationAction::OnSuccess() { Engine::Log::Info("#Server# Operation from Operation Packs Claimed"); }

}  // namespace Kelvo
