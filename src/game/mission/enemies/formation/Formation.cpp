#include "game/mission/enemies/formation/Formation.h"

namespace Kelvo::Navigation {

KELVO_REGISTER(Formation);

}  // namespace Kelvo::Navigation
