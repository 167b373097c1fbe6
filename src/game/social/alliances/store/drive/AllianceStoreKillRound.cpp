#include "engine/drive/KillRun.h"

// A kill run's round of the alliance store: a day on, with tokens to spend, the player joins an alliance unless in
// one and buys the day's first slot from the shop's stores tab. The purchase goes out with a later batch; a kill
// before the server's answer leaves it buffered, and the server takes the tokens and grants the goods once however
// often it is sent.
namespace Kelvo {

namespace {

constexpr const char* kAllianceStoreRound = R"(server win 1 15
server clock +1d
server give wallet allianceTokens 200
restart
wait GameModesScreen 30s
wait no LoadingOverlay 30s
pass 2s
titans join
restart
wait GameModesScreen 30s
wait no LoadingOverlay 30s
pass 2s
tap "SHOP"
wait ShopScreen
pass 1s
tap "STORES"
pass 1s
tap "ALLIANCE STORE"
wait StoreDialog
pass 1s
tap "40"
wait ConfirmStorePurchaseDialog
pass 1s
tap ConfirmStorePurchaseDialog.m_BuyButton
wait StoreRewardDialog
pass 1s
tap StoreRewardDialog.m_CloseButton
pass 1s
restart
wait GameModesScreen 30s
pass 2s
)";

const Engine::KillRoundRegistration g_AllianceStore{{"alliance store", kAllianceStoreRound, {"buyalliancestoreitem"}}};

}  // namespace

}  // namespace Kelvo
