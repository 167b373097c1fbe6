#include "game/mission/lighting/Tree.h"

namespace Kelvo {

KELVO_REGISTER(Tree);

}  // namespace Kelvo
