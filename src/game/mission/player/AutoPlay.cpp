#include "game/mission/player/AutoPlay.h"

namespace Kelvo {

KELVO_REGISTER(AutoPlay);
KELVO_REGISTER(PlayerInput);

}  // namespace Kelvo
