#include "game/model/objectives/kinds/ObjectiveAlliances.h"
#include "game/model/objectives/ObjectiveServices.h"

namespace Kelvo {

KELVO_REGISTER(ObjectivePlayVersus);
KELVO_REGISTER(ObjectiveSubmitIntelRarity);
KELVO_REGISTER(ObjectiveBreakHearts);
KELVO_REGISTER(ObjectiveBreakHeartsRarity);

}  // namespace Kelvo
