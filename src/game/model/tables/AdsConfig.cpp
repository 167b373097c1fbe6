#include "game/model/tables/AdsConfig.h"

namespace Kelvo {

KELVO_REGISTER(AdsConfig);

}  // namespace Kelvo
