#include "game/mission/player/PlayerMover.h"

namespace Kelvo {

KELVO_REGISTER(PlayerMover);

}  // namespace Kelvo
