#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account with offers to buy: a returning player to whom the server has dealt an offer with a stock
// of one and another without a limit, both for gold, the first-purchase bonus, the starter pack's two offers and a
// pack of event tokens, all of which fire as the menu opens.
namespace Kelvo {

namespace {

constexpr const char* kOffers = R"(server give wallet hard 2000
server offer monkeyDeal energyOffer1_Tier1 24
server offer monkeyBucks bucksPack1_Tier1 24
server offer monkeyBonus firstPurchaseBonus 24
server offer monkeyStarterA starterPack2 24
server offer monkeyStarterB starterPack 24
server offer monkeyTokens eventTokenPack 24
restart
wait GameModesScreen 30s
)";

const bool g_Offers = (Engine::Monkey::AddAccount("offers", VeteranScript(kOffers)), true);

}  // namespace

}  // namespace Kelvo
