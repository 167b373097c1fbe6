/*
 * Registers the arena and holiday arena leaderboard caches as separate types.
 */
#include "game/social/leaderboards/ArenaLeaderBoardClientCache.h"

KELVO_REGISTER(Kelvo::ArenaLeaderBoardClientCache);
KELVO_REGISTER(Kelvo::HolidayArenaLeaderBoardClientCache);
