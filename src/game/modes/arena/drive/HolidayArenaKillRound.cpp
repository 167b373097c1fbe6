#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a kill run and a monkey play of the holiday arena. The operators open the events with the first mission and
// the Spring season; each round moves the server two hours on, so that a free entry is back. A round plays a run
// from the hub's banner, past the season's rules that a first visit shows, to its end screen, and its entry is
// taken and its checkpoints paid once however the game or the server is killed; the monkey's `holidayarena`
// account starts its taps on the season's screen.
namespace Kelvo {

namespace {

constexpr const char* kOpenHolidayArena =
    "sheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 1\nserver season Spring\n";

constexpr const char* kHolidayArenaRound = R"(server clock +2h
restart
hub
pass 2s
tap "Bloom Arena"
wait HolidayArenaScreen
pass 2s
tap HolidayArenaInfoDialog.m_CloseButton if shown
pass 1s
tap HolidayArenaScreen.m_PlayButtonGui
wait Hud 30s
pass 2s
mission kill enemies
pass 12s
mission kill player
wait HolidayArenaEndScreen 60s
pass 5s
)";

const Engine::KillRoundRegistration g_HolidayArenaRun{{"holiday arena run",
                                                       std::string(kOpenHolidayArena) + kHolidayArenaRound,
                                                       {"createholidayarenagame", "endholidayarenagame"}}};

const bool g_HolidayArenaAccount =
    (Engine::Monkey::AddAccount("holidayarena", VeteranScript(kOpenHolidayArena) + "restart\nhub\npass 2s\n" +
                                                    "tap \"Bloom Arena\"\nwait HolidayArenaScreen\n"),
     true);

}  // namespace

}  // namespace Kelvo
