#include "game/model/data/competition/ArenaData.h"
#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"

// The data models of this folder, registered so that containers and content find them by name.
KELVO_REGISTER(Kelvo::ArenaData);
KELVO_REGISTER(Kelvo::HolidayArena::HolidayArenaData);
KELVO_REGISTER(Kelvo::PVP::PlayerVsPlayerData);
