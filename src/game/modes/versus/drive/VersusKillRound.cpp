#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a kill run and a monkey play of versus. The operators open versus with the first mission; the veteran's
// five heroes hold a leader of every map's kind. The modes' list is scrolled down to the versus card first, which a
// running holiday arena's card pushes below the screen. A round plays a match against a bot from the lobby to its end
// screen, and its tokens are credited once however the game or the server is killed; the monkey's `versus` account
// starts its taps in the versus lobby.
namespace Kelvo {

namespace {

constexpr const char* kOpenVersus = "sheet GameModesUnlockConfig VersusUnlockCampaignMission Value 1\n";

constexpr const char* kVersusRound = R"(restart
hub
pass 1s
drag 540,900 540,1500 1s
pass 1s
tap GameModesScreen.m_MultiplayerGameModeButton
wait MultiplayerScreen
pass 2s
tap MultiplayerScreen.m_PlayButton
wait "YOU" 40s
pass 8s
mission kill enemies
pass 4s
mission kill enemies
pass 4s
mission kill enemies
pass 4s
mission kill enemies
wait MultiplayerEndScreen 120s
pass 3s
)";

const Engine::KillRoundRegistration g_VersusMatch{
    {"versus match", std::string(kOpenVersus) + kVersusRound, {"createversusgame", "endversusgame"}}};

const bool g_VersusAccount =
    (Engine::Monkey::AddAccount("versus",
                                VeteranScript(kOpenVersus) + "restart\nhub\npass 2s\n" +
                                    "drag 540,900 540,1500 1s\npass 1s\ntap \"VERSUS\"\nwait MultiplayerScreen\n"),
     true);

}  // namespace

}  // namespace Kelvo
