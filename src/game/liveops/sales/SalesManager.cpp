#include "game/liveops/sales/SalesManager.h"

namespace Kelvo::Sales {

KELVO_REGISTER(SalesManager);

}  // namespace Kelvo::Sales
