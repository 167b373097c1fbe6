/*
 * Registers the versus definition and its bracket class by name.
 */
#include "game/model/records/competition/PlayerVsPlayerDefinitionDataRaw.h"

KELVO_REGISTER(Kelvo::PVP::PlayerVsPlayerBracketDataRaw);
KELVO_REGISTER(Kelvo::PVP::PlayerVsPlayerDefinitionDataRaw);
