/*
 * Registers the reply types for starting and ending missions, tutorials and raids; their fields
 * are mapped in each `Describe`.
 */
#include "game/start/server/missions/MissionResults.h"

namespace Kelvo::Results {

KELVO_REGISTER(EndGameResult);
KELVO_REGISTER(EndArenaGameResult);
KELVO_REGISTER(EndTitanGameResult);
KELVO_REGISTER(EndHolidayArenaGameResult);
KELVO_REGISTER(EndVersusGameResult);
KELVO_REGISTER(CreateGameResult);
KELVO_REGISTER(EndTutorialResult);
KELVO_REGISTER(FinishRaidResult);

}  // namespace Kelvo::Results
