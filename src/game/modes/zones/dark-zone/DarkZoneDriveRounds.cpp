#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// What the driver's long runs play of the dark zone. A kill run's round: on a new server day, with quick wins open,
// the player quick-wins the first mission of the day's ladder, and a kill at any moment must leave its rewards
// granted and its tickets taken at most once. And a monkey's account with the dark zone open: `--account darkzone`.
namespace Kelvo {

namespace {

constexpr const char* kDarkZoneQuickWinRound = R"(server win 1 16
server clock +1d
server give darkZone unlockedQuickWin 1
server give wallet tickets 5
restart
wait GameModesScreen 30s
pass 2s
tap "DARK ZONE"
wait DarkZoneScreen
pass 1s
tap "Mission 1"
wait DarkZoneDialog
pass 1s
tap "QUICK WIN"
pass 3s
)";

constexpr const char* kDarkZoneAccount = R"(server win 1 16
server give wallet tickets 20
restart
wait GameModesScreen 30s
)";

const bool g_DarkZoneAccount =
    (Engine::Monkey::AddAccount("darkzone", std::string(kReturningPlayerScript) + kDarkZoneAccount), true);

const Engine::KillRoundRegistration g_DarkZoneQuickWin{
    {"dark zone quick win", kDarkZoneQuickWinRound, {"quickwindarkzone"}}};

}  // namespace

}  // namespace Kelvo
