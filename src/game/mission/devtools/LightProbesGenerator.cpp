/*
 * Registers a component type that has no behaviour of its own.
 */
#include "game/mission/devtools/LightProbesGenerator.h"

namespace Kelvo {

KELVO_REGISTER(LightProbesGenerator);

}  // namespace Kelvo
