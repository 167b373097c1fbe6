#include <string>

#include "engine/drive/KillRun.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a kill run plays of the black market: the shop's stores tab (open from mission 10), the day's first soft
// slot bought, then a restock for gold. The purchase goes out with a later batch; a kill before it leaves it buffered,
// and the server spends the price and grants the goods once however often it is sent. The restock is a request of
// its own, answered once for its request id.
namespace Kelvo {

namespace {

constexpr const char* kBlackMarketGrants = R"(server clock +1d
server win 1 10
server give wallet soft 5000
server give wallet hard 500
server give vipData points 430
)";

constexpr const char* kBlackMarketRestock = R"(tap "RESTOCK"
wait StoreRestockDialog
pass 1s
tap StoreRestockDialog.m_RestockButtonHard
pass 3s
restart
hub
pass 2s
)";

const Engine::KillRoundRegistration g_BlackMarket{
    {"black market",
     kBlackMarketGrants + ShopStoreScript("\"BLACK MARKET\"") + StorePurchaseScript("600") + kBlackMarketRestock,
     {"buyblackmarketitem", "restockblackmarketstore"}}};

}  // namespace

}  // namespace Kelvo
