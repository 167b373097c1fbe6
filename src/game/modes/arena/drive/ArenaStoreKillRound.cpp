#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a kill run and a monkey play of the arena store: mission 20 opens the arena, and each round brings the
// tokens of a slot, opens the store from the arena screen and buys the day's first slot still on sale. The
// purchase goes out with the game's next request; a kill before it leaves it buffered, and the server spends the
// tokens and grants the goods once however often it is sent. The monkey's `arenastore` account starts its taps in
// the store.
namespace Kelvo {

namespace {

constexpr const char* kOpenArena = "server win 1 20\n";

constexpr const char* kArenaStoreRound = R"(server give wallet arenaTokens 30
restart
wait GameModesScreen 30s
wait no LoadingOverlay 30s
pass 2s
tap "ARENA"
wait ArenaScreen
pass 2s
tap ArenaScreen.m_StoreButton
wait StoreDialog
pass 1s
tap "30"
wait ConfirmStorePurchaseDialog
pass 1s
tap ConfirmStorePurchaseDialog.m_BuyButton
pass 3s
restart
wait GameModesScreen 30s
pass 2s
)";

const Engine::KillRoundRegistration g_ArenaStorePurchase{
    {"arena store purchase", std::string(kOpenArena) + kArenaStoreRound, {"buyarenastoreitem"}}};

const bool g_ArenaStoreAccount =
    (Engine::Monkey::AddAccount("arenastore", std::string(kReturningPlayerScript) + std::string(kVeteranAccountScript) +
                                                  kOpenArena +
                                                  "server give wallet arenaTokens 300\nrestart\n"
                                                  "wait GameModesScreen 30s\npass 2s\ntap \"ARENA\"\n"
                                                  "wait ArenaScreen\npass 2s\ntap ArenaScreen.m_StoreButton\n"
                                                  "wait StoreDialog\n"),
     true);

}  // namespace

}  // namespace Kelvo
