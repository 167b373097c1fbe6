#include "game/mission/checkpoints/CheckPoints.h"

namespace Kelvo {

KELVO_REGISTER(CheckPoints);

}  // namespace Kelvo
