/*
 * Registers the rank, bracket and rank look types, whose members are defined in their headers,
 * with the engine.
 */
#include "game/modes/versus/ranks/MultiplayerRank.h"
#include "game/modes/versus/ranks/MultiplayerVisualRankDefinition.h"
#include "game/modes/versus/ranks/PlayerVsPlayerLeaderBoardBracket.h"

KELVO_REGISTER(Kelvo::MultiplayerRank);
KELVO_REGISTER(Kelvo::PVP::PlayerVsPlayerLeaderBoardBracket);
KELVO_REGISTER(Kelvo::MultiplayerVisualRankDefinition);
