#include "game/liveops/operations/OperationPacksManager.h"

namespace Kelvo {

KELVO_REGISTER(OperationPacksManager);

}  // namespace Kelvo
