#include "game/mission/checkpoints/CheckPointBase.h"

namespace Kelvo {

KELVO_REGISTER(CheckPointBase);

}  // namespace Kelvo
