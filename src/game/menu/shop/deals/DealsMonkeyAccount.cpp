#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account with the whole shop open: a returning player past the mission that opens the deals, with
// the daily gold plans, the free gold and the day's deals to buy and claim.
namespace Kelvo {

namespace {

constexpr const char* kDeals = R"(server win 1 8
restart
wait GameModesScreen 30s
)";

const bool g_Deals = (Engine::Monkey::AddAccount(
                          "deals", std::string(kReturningPlayerScript) + std::string(kVeteranAccountScript) + kDeals),
                      true);

}  // namespace

}  // namespace Kelvo
