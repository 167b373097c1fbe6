#include "engine/drive/KillRun.h"

// What a kill run plays of the daily gold: the plan for a first-time buyer, paid at the phone's store from its info
// dialog, and the next server day's gold claimed from the gold tab. A kill before the purchase's reply leaves it
// open at the store; the next start sends it again, and the server starts the plan once; a retried claim gets the
// stored reply, so the day pays once. A plan runs for a month, so a run plays the round once.
namespace Kelvo {

namespace {

constexpr const char* kDailyGoldRound = R"(server win 1 5
restart
hub
pass 2s
shop prices ready
tap HeaderHardGui.m_HardButton
wait ShopScreen
wait "3 000 gold in total for only €4.99"
pass 2s
tap "3 000 gold in total for only €4.99"
wait DailyGoldInfoDialog
pass 1s
tap "€4.99"
wait "Pretend store"
pass 1s
tap "Pay €4.99"
pass 3s
server clock +1d
restart
hub
pass 2s
tap HeaderHardGui.m_HardButton
wait ShopScreen
wait "CLAIM"
pass 2s
tap "CLAIM"
pass 3s
)";

constexpr const char* kDailyGoldRecovery = R"(restart
hub
)";

const Engine::KillRoundRegistration g_DailyGoldRound{
    {"daily gold", kDailyGoldRound, {"buydailygold", "claimdailygold"}, kDailyGoldRecovery, false}};

}  // namespace

}  // namespace Kelvo
