#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the arena's windows. The operators open the mode with the first mission, which the account
// is given, for the page and close it again after; the end screen's page plays a short run.
namespace Kelvo {

namespace {

constexpr const char* kOpen =
    "sheet GameModesUnlockConfig ArenaModeUnlockCampaignMission Value 1\nserver win 1 1\nwait GameModesScreen 30s\n"
    "wait no LoadingOverlay 30s\npass 2s\ntap \"ARENA\"\nwait ArenaScreen\npass 2s\n";
constexpr const char* kClose = "---\nsheet GameModesUnlockConfig ArenaModeUnlockCampaignMission Value 20\n";

std::string Page(const std::string& steps) { return kOpen + steps + kClose; }
/// The screen between two arenas: the operators pause the arena for so long from the start of the page.
std::string PausedPage(const std::string& pause, const std::string& steps) {
    return "server arena pause " + pause + "\n" + Page(steps) +
           "server arena pause off\nserver delay getarenadata 0s\n";
}
constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_ArenaPages[] = {
    {"window-arena", "windows-menu", Page(""), kStart},
    {"window-arena-no-arena", "windows-menu", PausedPage("+2h", "see \"No arena is running\"\n"), kStart},
    // The next arena's day is slow to come: the page is the screen waiting for it.
    {"window-arena-loading", "windows-menu",
     PausedPage("+90s", "server delay getarenadata 5s\nwait ArenaScreen.m_LoadingArenaPart 180s\n"), kStart},
    {"window-arena-info", "windows-menu", Page("tap ArenaScreen.m_InfoButton\nwait ArenaInfoDialog\npass 1s\n"),
     kStart},
    {"window-arena-ranks", "windows-menu",
     Page("tap ArenaScreen.m_RanksButton\nwait ArenaRankRewardsDialog\npass 1s\n"), kStart},
    {"window-arena-leaderboard", "windows-menu",
     Page("tap ArenaScreen.m_LeaderboardButton\nwait ArenaLeaderBoardDialog\npass 1s\n"), kStart},
    {"window-arena-rewards", "windows-menu",
     Page("tap ArenaScreen.m_RewardsButton\nwait ArenaRewardsDialog\npass 1s\n"), kStart},
    {"window-arena-store", "windows-menu", Page("tap ArenaScreen.m_StoreButton\nwait StoreDialog\npass 1s\n"), kStart},
    {"window-arena-end", "windows-menu",
     Page("tap ArenaScreen.m_PlayButtonGui\npass 3s\nmission kill enemies\npass 15s\nmission kill player\n"
          "wait ArenaEndScreen 60s\npass 5s\n"),
     kStart},
};

}  // namespace

}  // namespace Kelvo
