#include "engine/drive/KillRun.h"

// What a kill run plays of the store: a gold pack of the shop's gold tab (open from mission 4) paid at the phone's
// store, the header's gold opening the tab whatever other tab's badge the footer would follow. A kill before the
// server's reply leaves the purchase open at the store; the next start sends it again, and the server grants it once.
namespace Kelvo {

namespace {

constexpr const char* kGoldRound = R"(server win 1 4
restart
hub
pass 2s
shop prices ready
tap HeaderHardGui.m_HardButton
wait ShopScreen
pass 1s
see "GOLD SHOP"
tap "€0.99"
wait "Pretend store"
pass 1s
tap "Pay €0.99"
pass 3s
)";

const Engine::KillRoundRegistration g_Gold{{"gold", kGoldRound, {"buygold"}}};

}  // namespace

}  // namespace Kelvo
