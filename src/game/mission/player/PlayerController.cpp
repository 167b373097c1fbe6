#include "game/mission/player/PlayerController.h"

#include "engine/scene/GameObject.h"

namespace Kelvo {

KELVO_REGISTER(WingmenController);
KELVO_REGISTER(PlayerController);

}  // namespace Kelvo
