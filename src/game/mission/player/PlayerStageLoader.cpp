#include "game/mission/player/PlayerStageLoader.h"

namespace Kelvo {

KELVO_REGISTER(PlayerStageLoader);

}  // namespace Kelvo
