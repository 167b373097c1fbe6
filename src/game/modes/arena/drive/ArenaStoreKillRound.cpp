#include "game/liveops/store/tokens/TokenStoreRound.h"

// The arena store's kill round and monkey account: mission 20 opens the arena, and the round buys the day's
// coins from the store of the arena screen.
namespace Kelvo {

namespace {

const bool g_ArenaStoreRound = TokenStoreRound{"arena store purchase",
                                               "arenastore",
                                               "server win 1 20\n",
                                               "arenaTokens",
                                               "30",
                                               "pass 2s\ndrag 540,900 540,1500 1s\npass 1s\ntap \"ARENA\"\n",
                                               "ArenaScreen",
                                               "buyarenastoreitem"}
                                   .Register();

}  // namespace

}  // namespace Kelvo
