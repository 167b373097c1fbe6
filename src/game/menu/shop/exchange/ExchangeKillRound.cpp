#include "engine/drive/KillRun.h"

// What a kill run plays of the exchange: a spin of the wheel, the day's free one first and then the paid ones. A kill
// before the server's reply leaves the spin unsent or answered; a retry after the start gets the stored reply, so
// the server takes each spin's gold and pays its bucks once.
namespace Kelvo {

namespace {

constexpr const char* kSpinRound = R"(server win 1 8
restart
hub
pass 2s
exchange seen
exchange open
wait ShopScreen
pass 1s
tap "SPIN"
pass 6s
)";

const Engine::KillRoundRegistration g_Spin{{"spin", kSpinRound, {"exchangegold"}}};

}  // namespace

}  // namespace Kelvo
