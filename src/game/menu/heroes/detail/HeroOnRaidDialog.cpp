#include "game/menu/heroes/detail/HeroOnRaidDialog.h"

namespace Kelvo {

KELVO_REGISTER(HeroOnRaidDialog);

}  // namespace Kelvo
