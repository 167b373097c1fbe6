#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a kill run plays of the event cycles: a slot of the faction month's store bought for the month's tokens on
// the shop's stores tab, and the month's crate bought for them from the banner under the store. A kill before the batch
// reaches the server leaves the purchase in the command batch, which the next start sends again; the server sells the
// slot once. The store's button is found by its own token count, whatever tokens a round before left. A monkey run's
// account holds tokens of both cycles.
namespace Kelvo {

namespace {

/// The month's store opened from the shop's stores tab, with tokens to spend.
const std::string kOpenMonthStore = "server win 1 14\nserver give wallet primaryEventTokens 300\n" +
                                    ShopStoreScript("EventCycleStoreButton.m_TokenAmount");

constexpr const char* kCycleStoreRound = R"(tap "20"
wait ConfirmStorePurchaseDialog
pass 1s
tap ConfirmStorePurchaseDialog.m_BuyButton
pass 3s
)";

const Engine::KillRoundRegistration g_CycleStore{
    {"event cycle store", kOpenMonthStore + kCycleStoreRound, {"buyeventstoretitem"}}};

constexpr const char* kEventCrateRound = R"(tap EventCrateBannerGui.m_DetailsButton
wait CrateInfoDialog
pass 1s
tap CrateInfoDialog.m_OneCrateButton
pass 4s
)";

const Engine::KillRoundRegistration g_EventCrate{{"event crate", kOpenMonthStore + kEventCrateRound, {"buycrate"}}};

constexpr const char* kCycleTokens = R"(server win 1 14
server give wallet primaryEventTokens 400
server give wallet secondaryEventTokens 400
restart
hub
)";

const bool g_CycleTokens = (Engine::Monkey::AddAccount("event cycle tokens", VeteranScript(kCycleTokens)), true);

}  // namespace

}  // namespace Kelvo
