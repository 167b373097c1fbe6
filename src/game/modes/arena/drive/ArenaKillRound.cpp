#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a kill run and a monkey play of the day's arena. Mission 20 opens it; each round moves the server a day on,
// so that the free attempts are back. A round plays a run from the hub to its end screen: its attempt is taken and
// its waves paid once however the game or the server is killed. The monkey's `arena` account starts its taps on the
// arena's screen.
namespace Kelvo {

namespace {

constexpr const char* kOpenArena = "server win 1 20\n";

constexpr const char* kArenaRun = R"(pass 2s
tap ArenaScreen.m_PlayButtonGui
wait Hud 30s
pass 2s
mission kill enemies
pass 15s
mission kill player
wait ArenaEndScreen 60s
pass 5s
tap "CONTINUE"
wait ArenaScreen
pass 2s
)";

const Engine::KillRoundRegistration g_ArenaRun{
    {"arena run",
     std::string(kOpenArena) + "server clock +1d\n" + HubModeScript("ARENA", "ArenaScreen") + kArenaRun,
     {"createarenagame", "endarenagame"}}};

const bool g_ArenaAccount =
    (Engine::Monkey::AddAccount("arena", VeteranScript(kOpenArena) + HubModeScript("ARENA", "ArenaScreen")), true);

}  // namespace

}  // namespace Kelvo
