#include "game/mission/hud/GameEndScreen.h"

namespace Kelvo {

KELVO_REGISTER(GameEndScreen);
KELVO_REGISTER(HudCamera);

}  // namespace Kelvo
