#include "game/menu/hub/ModeButtons.h"

namespace Kelvo {

KELVO_REGISTER(RaidsGameModeButton);
KELVO_REGISTER(DarkZoneGameModeButton);
KELVO_REGISTER(ArenaGameModeButton);
KELVO_REGISTER(DailyOpsGameModeButton);
KELVO_REGISTER(EventsGameModeButton);
KELVO_REGISTER(MultiplayerGameModeButton);

}  // namespace Kelvo
