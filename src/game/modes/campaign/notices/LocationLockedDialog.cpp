#include "game/modes/campaign/notices/LocationLockedDialog.h"

namespace Kelvo {

KELVO_REGISTER(LocationLockedDialog);

}  // namespace Kelvo
