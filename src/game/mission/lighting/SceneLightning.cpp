#include "game/mission/lighting/SceneLightning.h"

namespace Kelvo {

KELVO_REGISTER(SceneLightning);

}  // namespace Kelvo
