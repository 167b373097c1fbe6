#include "game/menu/tasks/operations/OperationsTabGui.h"

namespace Kelvo {

KELVO_REGISTER(OperationsTabGui);

}  // namespace Kelvo
