#include <string>

#include "engine/drive/KillRun.h"
#include "game/start/login/ReturningPlayerScript.h"

// A kill run's round of the alliance store: a day on, with tokens to spend, the player joins an alliance unless in
// one and buys the day's first slot from the shop's stores tab. The purchase goes out with a later batch; a kill
// before the server's answer leaves it buffered, and the server takes the tokens and grants the goods once however
// often it is sent.
namespace Kelvo {

namespace {

constexpr const char* kJoinAlliance = R"(server win 1 15
server clock +1d
server give wallet allianceTokens 200
restart
hub
pass 2s
titans join
)";

const Engine::KillRoundRegistration g_AllianceStore{
    {"alliance store",
     kJoinAlliance + ShopStoreScript("\"ALLIANCE STORE\"") + StorePurchaseScript("40") + "restart\nhub\npass 2s\n",
     {"buyalliancestoreitem"}}};

}  // namespace

}  // namespace Kelvo
