#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a kill run and a monkey play of the versus store: the operators open versus with the first mission, and each
// round brings the tokens of a slot, opens the store from the versus lobby and buys the day's coins. The purchase
// goes out with the game's next request; a kill before it leaves it buffered, and the server spends the tokens and
// grants the goods once however often it is sent. The monkey's `versusstore` account starts its taps in the store.
namespace Kelvo {

namespace {

constexpr const char* kOpenVersusStore = "sheet GameModesUnlockConfig VersusUnlockCampaignMission Value 1\n";

constexpr const char* kVersusStoreRound = R"(server give wallet versusTokens 45
restart
wait GameModesScreen 30s
wait no LoadingOverlay 30s
pass 1s
drag 540,900 540,1500 1s
pass 1s
tap GameModesScreen.m_MultiplayerGameModeButton
wait MultiplayerScreen
pass 2s
tap MultiplayerScreen.m_StoreButton
wait StoreDialog
pass 1s
tap "45"
wait ConfirmStorePurchaseDialog
pass 1s
tap ConfirmStorePurchaseDialog.m_BuyButton
pass 3s
restart
wait GameModesScreen 30s
pass 2s
)";

const Engine::KillRoundRegistration g_VersusStorePurchase{
    {"versus store purchase", std::string(kOpenVersusStore) + kVersusStoreRound, {"buyversusstoreitem"}}};

const bool g_VersusStoreAccount =
    (Engine::Monkey::AddAccount("versusstore", std::string(kReturningPlayerScript) +
                                                   std::string(kVeteranAccountScript) + kOpenVersusStore +
                                                   "server give wallet versusTokens 300\nrestart\n"
                                                   "wait GameModesScreen 30s\npass 2s\ntap \"VERSUS\"\n"
                                                   "wait MultiplayerScreen\npass 2s\n"
                                                   "tap MultiplayerScreen.m_StoreButton\nwait StoreDialog\n"),
     true);

}  // namespace

}  // namespace Kelvo
