#include <string>

#include "engine/drive/KillRun.h"
#include "game/menu/offers/growthfund/GrowthFundPurchaseScript.h"

// What a kill run plays of the growth funds: the first fund, paid at the phone's store from its dialog. A kill
// before the server's reply leaves the purchase open; the next start sends it again, and the server sells the fund
// once. The recovery restarts past the thank-you dialog and any VIP celebration the purchase brought. The fund is
// bought once an account, so a run plays the round once.
namespace Kelvo {

namespace {

constexpr const char* kGrowthFundRecovery = R"(restart
hub
)";

const Engine::KillRoundRegistration g_GrowthFundRound{
    {"growth-fund",
     "server win 1 8\n" + std::string(kGrowthFundPurchaseScript) + "pass 3s\n",
     {"purchasegrowthfund"},
     kGrowthFundRecovery,
     false}};

}  // namespace

}  // namespace Kelvo
