/*
 * Logs a claim built with an amount and stores that amount as text in the data the command posts.
 */
#include "game/liveops/freegold/ClaimFreeGoldCommand.h"

#include "engine/core/Log.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(ClaimFreeGoldCommand);

ClaimFreeGoldCommand::ClaimFreeGoldCommand(int32_t amount) {
    Engine::Log::Info("#Server# Claim Free Gold Called");
    postData["amount"] = CommandText::Int(amount);
}

}  // namespace Kelvo
