#include <string>

#include "engine/drive/KillRun.h"

// The kill run's rounds of the raids. The operators open raids and give the gold each round spends; the next server
// day brings new raids and frees the heroes that the rounds before sent. A kill at any moment must leave the refresh,
// the rush with its rewards and each ad's reward paid at most once.
namespace Kelvo {

namespace {

constexpr const char* kOpen = R"(server win 1 12
server give wallet hard 100
server clock +1d
)";

/// The player buys a new set of raids for gold; the VIP level allows the refresh.
constexpr const char* kRaidRefreshRound = R"(server give vipData points 17000
restart
hub
pass 2s
tap "RAIDS"
wait RaidScreen
pass 1s
tap RaidScreen.m_RefreshButton
wait RaidRefreshDialog
pass 1s
tap RaidRefreshDialog.m_ResetButton
pass 3s
)";

/// The player sends a raid that the team wins for sure and rushes it at once for gold; the result shows the rewards.
/// Raids that earlier rounds left finished stand above it in the list.
constexpr const char* kRaidFinish = R"(restart
hub
pass 2s
raids send
tap "RAIDS"
wait RaidScreen
pass 1s
drag 540,800 540,1300 0.5s until "RUSH"
pass 1s
tap "RUSH"
wait RaidInfoDialog
pass 1s
tap RaidInfoDialog.m_RushButton
wait RaidResultDialog
wait "CONTINUE" 10s
pass 3s
)";

/// After the rush, the won raid's bucks once more and its hero's card, each for a watched advertisement.
constexpr const char* kRaidAds = R"(tap "2x"
wait "Advertisement"
pass 5s
wait "GET" 10s
tap "GET"
wait "Advertisement"
pass 5s
pass 20s
)";

const Engine::KillRoundRegistration g_RaidRefresh{
    {"raid refresh", std::string(kOpen) + kRaidRefreshRound, {"refreshraids"}}};
const Engine::KillRoundRegistration g_RaidFinish{
    {"raid finish", std::string(kOpen) + kRaidFinish + "tap \"CONTINUE\"\npass 3s\n", {"finishraid"}}};
const Engine::KillRoundRegistration g_RaidAds{{"raid ad rewards",
                                               std::string(kOpen) + kRaidFinish + kRaidAds,
                                               {"finishraid", "watchcurrencyadreward", "watchheroadreward"}}};

}  // namespace

}  // namespace Kelvo
