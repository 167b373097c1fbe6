/*
 * Registers the two profile types whose fields the header describes.
 */
#include "game/modes/versus/lobby/PlayerLobbyData.h"

KELVO_REGISTER(Kelvo::PVP::PlayerHeroLobbyData);
KELVO_REGISTER(Kelvo::PVP::PlayerLobbyData);
