#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the versus windows. The operators open versus with the first mission, unlock a third
// hero through the heroes' table and let an assault hero lead on every map for the page, and put all of it back
// after, so that the account stays as it was made; the later pages play a match against a bot.
namespace Kelvo {

namespace {

constexpr const char* kOpen =
    "sheet GameModesUnlockConfig VersusUnlockCampaignMission Value 1\nserver win 1 1\n"
    "sheet HeroesConfig Vex unlocked true\n"
    "sheet PlayerVsPlayerMissionsConfig 202 heroType Assault\n"
    "sheet PlayerVsPlayerMissionsConfig 203 heroType Assault\n"
    "sheet PlayerVsPlayerMissionsConfig 204 heroType Assault\n"
    "wait GameModesScreen 30s\npass 2s\ntap \"VERSUS\"\nwait MultiplayerScreen\npass 2s\n";
constexpr const char* kClose =
    "---\nsheet GameModesUnlockConfig VersusUnlockCampaignMission Value 25\n"
    "sheet HeroesConfig Vex unlocked false\n"
    "sheet PlayerVsPlayerMissionsConfig 202 heroType Sniper\n"
    "sheet PlayerVsPlayerMissionsConfig 203 heroType Shotgun\n"
    "sheet PlayerVsPlayerMissionsConfig 204 heroType LMG\n";
constexpr const char* kSearch = "tap MultiplayerScreen.m_PlayButton\npass 1s\n";
constexpr const char* kRace = "wait \"OPPONENT FOUND\" 10s\nwait \"YOU\" 30s\npass 8s\n";
constexpr const char* kWin =
    "mission kill enemies\npass 4s\nmission kill enemies\npass 4s\nmission kill enemies\npass 4s\n"
    "mission kill enemies\nwait MultiplayerEndScreen 120s\npass 5s\n";

// Gray spends his dog tags after the lobby has begun the versus day, and gets them back after the page.
constexpr const char* kResting =
    "server give heroes heroes.Gray.usDt 10\nrestart\nwait GameModesScreen 30s\npass 2s\ntap \"VERSUS\"\n"
    "wait MultiplayerScreen\npass 2s\ntap \"SELECT A WINGMAN\"\npass 2s\ntap \"Gray\"\n"
    "wait MultiplayerRestingDialog\npass 1s\n";

std::string Page(const std::string& steps, const std::string& after = "") { return kOpen + steps + kClose + after; }
constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_VersusPages[] = {
    {"window-versus-lobby", "windows-menu", Page(""), kStart},
    {"window-versus-info", "windows-menu",
     Page("tap MultiplayerScreen.m_InfoButton\nwait MultiplayerInfoDialog\npass 1s\n"), kStart},
    {"window-versus-resting", "windows-menu", Page(kResting, "server give heroes heroes.Gray.usDt -10\n"), kStart},
    {"window-versus-search", "windows-menu", Page(kSearch), kStart},
    {"window-versus-found", "windows-menu", Page(std::string(kSearch) + "wait \"OPPONENT FOUND\" 10s\n"), kStart},
    {"window-versus-race", "windows-mission", Page(std::string(kSearch) + kRace), kStart},
    {"window-versus-end", "windows-menu", Page(std::string(kSearch) + kRace + kWin), kStart},
};

}  // namespace

}  // namespace Kelvo
