#include "engine/drive/KillRun.h"

// What a kill run plays of the deals and the free gold: the monthly store's deal without a limit, paid at the
// phone's store (a kill before the server's reply leaves the purchase open; the next start sends it again, and the
// server grants it once), and the free gold of a new day, claimed in a command batch that the server applies once. A
// claim a kill left in the batch is sent by the first start, before the day moves on, so that the new day's gold is
// still free. The gold tab is dragged to its end twice: the records above the free gold differ in height with the
// account's daily gold and VIP level.
namespace Kelvo {

namespace {

constexpr const char* kDealRound = R"(server win 1 8
restart
hub
pass 2s
shop prices ready
tap "SHOP"
wait ShopScreen
pass 1s
tap "DEALS"
pass 1s
tap "Monthly Deals"
pass 1s
tap "€2.99"
wait "Pretend store"
pass 1s
tap "Pay €2.99"
pass 3s
)";

constexpr const char* kFreeGoldRound = R"(restart
hub
pass 3s
server clock +1d
restart
hub
pass 2s
tap HeaderHardGui.m_HardButton
wait ShopScreen
pass 1s
drag 540,700 540,1500 0.2s
pass 1s
drag 540,700 540,1500 0.2s
pass 2s
tap "FREE"
pass 3s
)";

const Engine::KillRoundRegistration g_Deal{{"deal", kDealRound, {"buydealstoreitem"}}};
const Engine::KillRoundRegistration g_FreeGold{{"free-gold", kFreeGoldRound, {"claimfreegold"}}};

}  // namespace

}  // namespace Kelvo
