/*
 * Registers the direction component, whose fields the header describes, with the engine.
 */
#include "game/mission/rescue/HelicopterRescueDirectionSpecifier.h"

namespace Kelvo {

KELVO_REGISTER(HelicopterRescueDirectionSpecifier);

}  // namespace Kelvo
