#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account with the whole shop open: a returning player past the mission that opens the deals, with
// the daily gold plans, the free gold and the day's deals to buy and claim.
namespace Kelvo {

namespace {

const bool g_Deals = (Engine::Monkey::AddAccount("deals", VeteranScript(FirstWorldWonScript(8))), true);

}  // namespace

}  // namespace Kelvo
