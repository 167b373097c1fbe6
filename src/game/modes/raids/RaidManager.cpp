#include "game/modes/raids/RaidManager.h"

KELVO_REGISTER(Kelvo::RaidManager);
