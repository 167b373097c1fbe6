#include "engine/drive/KillRun.h"

// What a kill run plays of the growth funds: the first fund, paid at the phone's store from its dialog. A kill
// before the server's reply leaves the purchase open; the next start sends it again, and the server sells the fund
// once. The recovery restarts past the thank-you dialog and any VIP celebration the purchase brought. The fund is
// bought once an account, so a run plays the round once.
namespace Kelvo {

namespace {

constexpr const char* kGrowthFundRound = R"(server win 1 8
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
pass 3s
)";

constexpr const char* kGrowthFundRecovery = R"(restart
wait GameModesScreen 30s
)";

const Engine::KillRoundRegistration g_GrowthFundRound{
    {"growth-fund", kGrowthFundRound, {"purchasegrowthfund"}, kGrowthFundRecovery, false}};

}  // namespace

}  // namespace Kelvo
