/*
 * Registers DailyTaskMain; its behaviour is written inline in the header.
 */
#include "game/model/dailytasks/kinds/DailyTaskMain.h"

#include "game/model/dailytasks/DailyTaskServices.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskMain);

}  // namespace Kelvo
