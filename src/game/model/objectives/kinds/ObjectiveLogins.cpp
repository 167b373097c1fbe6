#include "game/model/objectives/kinds/ObjectiveLogins.h"
#include "game/model/objectives/ObjectiveServices.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveLoginBase);
KELVO_REGISTER(ObjectiveLogin);
KELVO_REGISTER(ObjectiveLoginConsecutive);

}  // namespace Kelvo
