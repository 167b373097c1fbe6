#include "engine/drive/KillRun.h"

// What a kill run plays of the store: a gold pack of the shop's gold tab (open from mission 4, and chosen by its tab
// whichever tab the shop opens on) paid at the phone's store. A kill before the server's reply leaves the purchase
// open at the store; the next start sends it again, and the server grants it once.
namespace Kelvo {

namespace {

constexpr const char* kGoldRound = R"(server win 1 4
restart
wait GameModesScreen 30s
pass 2s
shop prices ready
tap "SHOP"
wait ShopScreen
pass 1s
tap TopButtons.Gold
pass 1s
tap "€0.99"
wait "Pretend store"
pass 1s
tap "Pay €0.99"
pass 3s
)";

const Engine::KillRoundRegistration g_Gold{{"gold", kGoldRound, {"buygold"}}};

}  // namespace

}  // namespace Kelvo
