#include "game/model/items/abilities/AbilityDefinition.h"

namespace Kelvo {

KELVO_REGISTER(AbilityDefinition);

}  // namespace Kelvo
