#include <string>

#include "engine/drive/KillRun.h"
#include "game/start/login/ReturningPlayerScript.h"

// A kill run's round of the daily operations: mission 8 opens them, and each round moves the server a day on, so
// that the open category is the one of the server's weekday, with its three wins back. A hero of every element
// stands ready (the veteran lacks a magnetic one), and the operation's low-power warning is answered when the
// hero met is below it. The first operation of the open category is won from the hub to its end screen: it is
// started and ended on the server once, and its rewards paid once, however the game or the server is killed.
namespace Kelvo {

namespace {

constexpr const char* kDailyOpRun = R"drive(pass 1s
tap "3/3 wins"
wait DailyOpsMissionsScreen
pass 1s
tap "I (EASY)"
wait DailyOpDialog
pass 1s
allow "nothing loads art/models/weapon_NolanRifle.gltf as GameObject"
allow "Cannot load the weapon model art/models/weapon_NolanRifle.gltf"
tap "PLAY"
pass 1s
tap "PLAY ANYWAY" if shown
wait Hud 30s
pass 2s
mission kill enemies
wait DailyOpsEndScreen 60s
pass 4s
tap "CONTINUE"
wait DailyOpsMissionsScreen
pass 2s
)drive";

const Engine::KillRoundRegistration g_DailyOpRun{
    {"daily op",
     std::string("server win 1 8\nserver give heroes heroes.Penelope.unlck 1\nserver clock +1d\n") +
         HubModeScript("DAILY OPS", "DailyOpsScreen") + kDailyOpRun,
     {"createdailyopgame", "enddailyopgame"}}};

}  // namespace

}  // namespace Kelvo
