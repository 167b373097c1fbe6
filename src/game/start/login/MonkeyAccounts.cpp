#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// The accounts a monkey run may start from besides a new device's: `--account veteran` plays the menus of a
// returning player with heroes and nanobots to spend.
namespace Kelvo {

namespace {

const bool g_Veteran =
    (Engine::Monkey::AddAccount("veteran", std::string(kReturningPlayerScript) + std::string(kVeteranAccountScript)),
     true);

}  // namespace

}  // namespace Kelvo
