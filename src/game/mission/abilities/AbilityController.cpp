#include "game/mission/abilities/AbilityController.h"

namespace Kelvo {

KELVO_REGISTER(AbilityGroup);
KELVO_REGISTER(AbilityController);

}  // namespace Kelvo
