#include "game/mission/enemies/behaviours/elite/EliteRiotBehaviour.h"

namespace Kelvo {

KELVO_REGISTER(EliteRiotBehaviour);

}  // namespace Kelvo
