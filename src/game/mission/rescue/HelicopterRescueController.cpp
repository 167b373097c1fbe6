#include "game/mission/rescue/HelicopterRescueController.h"

namespace Kelvo {

KELVO_REGISTER(HelicopterRescueController);

}  // namespace Kelvo
