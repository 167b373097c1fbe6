#include "game/mission/player/AutoPlay.h"

namespace Kelvo {

KELVO_REGISTER(AutoPlay);

}  // namespace Kelvo
