#include "game/mission/enemies/ZombieSkin.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSkin);

}  // namespace Kelvo
