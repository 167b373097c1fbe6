/*
 * Registers the command's type; its data is set in the header.
 */
#include "game/social/alliances/commands/ClaimAllianceMessageAction.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(ClaimAllianceMessageAction);

}  // namespace Kelvo::Alliances
