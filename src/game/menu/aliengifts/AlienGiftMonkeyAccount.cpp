#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account with an alien gift to take: a returning player past the mission that opens the offers tab,
// whose gift for gold is open in its dialog, with the gold to pay for it.
namespace Kelvo {

namespace {

constexpr const char* kAlienGift = R"(server win 1 8
server give wallet hard 200
server give alienGiftDraw premium 1
restart
wait GameModesScreen 30s
pass 2s
alien-gift open
wait AlienGiftDialog
pass 1s
)";

const bool g_AlienGiftAccount = (Engine::Monkey::AddAccount("alien-gift", VeteranScript(kAlienGift)), true);

}  // namespace

}  // namespace Kelvo
