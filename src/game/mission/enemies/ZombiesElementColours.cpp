/*
 * Registers the element colour asset and its nested material setup, both described in the header.
 */
#include "game/mission/enemies/ZombiesElementColours.h"

namespace Kelvo {

KELVO_REGISTER(ZombiesElementColours);
KELVO_REGISTER(ZombiesElementColours::MaterialSetup);

}  // namespace Kelvo
