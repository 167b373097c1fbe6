#include <string>

#include "engine/drive/Monkey.h"
#include "game/menu/offers/growthfund/GrowthFundPurchaseScript.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account with a growth fund to claim: a returning player past the mission that opens the offers
// tab, at a level that has reached the fund's first two tiers, who has bought the first fund at the phone's store.
namespace Kelvo {

namespace {

constexpr std::string_view kGrowthFundStart = R"(server win 1 8
server give player level 10
)";

constexpr std::string_view kGrowthFundPaid = R"(wait PurchaseSuccessfulDialog 30s
restart
wait GameModesScreen 30s
)";

const bool g_GrowthFundAccount = (Engine::Monkey::AddAccount("growth-fund", VeteranScript(kGrowthFundStart) +
                                                                                std::string(kGrowthFundPurchaseScript) +
                                                                                std::string(kGrowthFundPaid)),
                                  true);

}  // namespace

}  // namespace Kelvo
