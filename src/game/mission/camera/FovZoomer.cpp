#include "game/mission/camera/FovZoomer.h"

namespace Kelvo {

KELVO_REGISTER(FovZoomer);

}  // namespace Kelvo
