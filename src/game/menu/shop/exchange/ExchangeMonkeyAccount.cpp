#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account at the exchange: a returning player past the mission that opens it, at VIP 4 with gold
// enough for the day's paid spins after the free one.
namespace Kelvo {

namespace {

constexpr const char* kExchange = R"(server win 1 8
server give vipData points 1050
server give wallet hard 400
restart
wait GameModesScreen 30s
)";

const bool g_Exchange = (Engine::Monkey::AddAccount("exchange", VeteranScript(kExchange)), true);

}  // namespace

}  // namespace Kelvo
