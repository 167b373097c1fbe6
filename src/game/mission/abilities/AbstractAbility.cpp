#include "game/mission/abilities/AbstractAbility.h"

namespace Kelvo {

KELVO_REGISTER(AbstractAbility);

}  // namespace Kelvo
