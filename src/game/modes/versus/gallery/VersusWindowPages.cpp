#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the versus windows. The operators open versus with the first mission, unlock a third
// hero through the heroes' table and let an assault hero lead on every map for the page, and put all of it back
// after, so that the account stays as it was made; the later pages play a match against a bot.
namespace Kelvo {

namespace {

constexpr const char* kSetUp =
    "sheet GameModesUnlockConfig VersusUnlockCampaignMission Value 1\nserver win 1 1\n"
    "sheet HeroesConfig Vex unlocked true\n"
    "sheet PlayerVsPlayerMissionsConfig 202 heroType Assault\n"
    "sheet PlayerVsPlayerMissionsConfig 203 heroType Assault\n"
    "sheet PlayerVsPlayerMissionsConfig 204 heroType Assault\n";
constexpr const char* kEnter =
    "wait GameModesScreen 30s\npass 2s\ndrag 540,900 540,1500 1s\npass 1s\ntap \"VERSUS\"\nwait "
    "MultiplayerScreen\npass 2s\n";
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

// Gray has spent his dog tags on the device, which the next start forgets: the lobby leaves him out, and choosing
// him for the last wingman's slot tells that he rests. That slot is empty, or holds Frost once an earlier page has
// unlocked him. It comes last of the versus pages: the later ones play a match with a full team.
constexpr const char* kResting =
    "wait GameModesScreen 30s\npass 2s\nversus rest Gray\ndrag 540,900 540,1500 1s\npass 1s\ntap \"VERSUS\"\nwait "
    "MultiplayerScreen\npass 2s\n"
    "tap \"Frost\" if shown\ntap \"SELECT HERO\" if shown\nwait \"SELECT A WINGMAN\"\npass 2s\ntap \"Gray\"\nwait "
    "MultiplayerRestingDialog\npass 1s\n";

std::string Page(const std::string& steps) { return std::string(kSetUp) + kEnter + steps + kClose; }
constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_VersusPages[] = {
    {"window-versus-lobby", "windows-menu", Page(""), kStart},
    // The switch goes back after the picture: the setting outlives the page.
    {"window-versus-ranked", "windows-menu",
     Page("tap MultiplayerScreen.m_RankModeButton\npass 1s\n") + "tap MultiplayerScreen.m_RankModeButton\n", kStart},
    {"window-versus-info", "windows-menu",
     Page("tap MultiplayerScreen.m_InfoButton\nwait MultiplayerInfoDialog\npass 1s\n"), kStart},
    {"window-versus-leaderboard", "windows-menu",
     Page("tap MultiplayerScreen.m_LeaderboardButton\nwait MultiplayerLeaderBoardDialog\npass 3s\n"), kStart},
    {"window-versus-ranks", "windows-menu",
     Page("tap MultiplayerScreen.m_RanksButton\nwait MultiplayerRankDialog\npass 3s\n"), kStart},
    {"window-versus-hero-select", "windows-menu", Page("tap \"Vex\"\nwait \"SELECT A WINGMAN\"\npass 2s\n"), kStart},
    {"window-versus-store", "windows-menu", Page("tap MultiplayerScreen.m_StoreButton\nwait StoreDialog\npass 1s\n"),
     kStart},
    {"window-versus-settings", "windows-mission",
     Page(std::string(kSearch) + kRace + "tap Hud.m_SettingsButton\nwait GameSettingsDialog\npass 1s\n"), kStart},
    {"window-versus-search", "windows-menu", Page(kSearch), kStart},
    {"window-versus-found", "windows-menu", Page(std::string(kSearch) + "wait \"OPPONENT FOUND\" 10s\n"), kStart},
    {"window-versus-race", "windows-mission", Page(std::string(kSearch) + kRace), kStart},
    {"window-versus-end", "windows-menu", Page(std::string(kSearch) + kRace + kWin), kStart},
    {"window-versus-resting", "windows-menu", std::string(kSetUp) + kResting + kClose, kStart},
    // A ranked search marks itself with the trophy. It comes after every other versus page, which show unranked
    // matches: the switch is the player's setting, kept after the page.
    {"window-versus-search-ranked", "windows-menu",
     Page("tap MultiplayerScreen.m_RankModeButton\npass 1s\n" + std::string(kSearch)), kStart},
};

}  // namespace

}  // namespace Kelvo
