#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account with a growth fund to claim: a returning player past the mission that opens the offers
// tab, at a level that has reached the fund's first two tiers, who has bought the first fund at the phone's store.
namespace Kelvo {

namespace {

constexpr const char* kGrowthFund = R"(server win 1 8
server give player level 10
restart
wait GameModesScreen 30s
pass 2s
shop prices ready
growth-fund open
wait GrowthFundDialog
pass 1s
tap "€9.99"
wait "Pretend store"
pass 1s
tap "Pay €9.99"
wait PurchaseSuccessfulDialog 30s
restart
wait GameModesScreen 30s
)";

const bool g_GrowthFundAccount =
    (Engine::Monkey::AddAccount("growth-fund",
                                std::string(kReturningPlayerScript) + std::string(kVeteranAccountScript) + kGrowthFund),
     true);

}  // namespace

}  // namespace Kelvo
