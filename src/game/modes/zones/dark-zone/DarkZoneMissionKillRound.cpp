#include <string>

#include "engine/drive/KillRun.h"
#include "game/start/login/ReturningPlayerScript.h"

// A kill run's round of the dark zone's own play: mission 16 opens the zone, and each round moves the server a day
// on, which deals a new ladder and rests the team. The round wins the first mission from the hub to the zone's
// screen: the mission is started and ended on the server once, and its stamina, keys and bucks are spent and paid
// once however the game or the server is killed.
namespace Kelvo {

namespace {

constexpr const char* kDarkZoneMission = R"(pass 1s
tap "Mission 1"
wait DarkZoneDialog
pass 1s
allow "nothing loads art/models/weapon_NolanRifle.gltf as GameObject"
allow "Cannot load the weapon model art/models/weapon_NolanRifle.gltf"
tap "PLAY"
wait Hud 30s
pass 2s
mission kill enemies
wait DarkZoneEndScreen 60s
pass 4s
tap "CONTINUE"
wait DarkZoneScreen
pass 2s
)";

const Engine::KillRoundRegistration g_DarkZoneMission{{"dark zone mission",
                                                       std::string("server win 1 16\nserver clock +1d\n") +
                                                           HubModeScript("DARK ZONE", "DarkZoneScreen") +
                                                           kDarkZoneMission,
                                                       {"createdarkzonegame", "enddarkzonegame"}}};

}  // namespace

}  // namespace Kelvo
