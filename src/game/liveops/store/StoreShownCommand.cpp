/*
 * Registers the type StoreShownCommand with the engine through the KELVO_REGISTER macro.
 */
#include "game/liveops/store/StoreShownCommand.h"

namespace Kelvo {

KELVO_REGISTER(StoreShownCommand);

}  // namespace Kelvo
