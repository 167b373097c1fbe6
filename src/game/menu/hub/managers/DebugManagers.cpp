/*
 * Registers the debug manager types, whose classes a macro in the header generates.
 */
#include "game/menu/hub/managers/DebugManagers.h"

namespace Kelvo {

KELVO_REGISTER(DebugArenaManager);
KELVO_REGISTER(DebugCampaignManager);
KELVO_REGISTER(DebugDarkZoneManager);
KELVO_REGISTER(DebugAlienGiftManager);
KELVO_REGISTER(DebugCratesManager);

}  // namespace Kelvo
