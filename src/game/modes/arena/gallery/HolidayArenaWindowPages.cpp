#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the holiday arena's windows. The operators open the events with the first mission and the
// Spring season for the page, and close both again after it, so that the pages after them show no season. The end
// screen's page plays a short run.
namespace Kelvo {

namespace {

constexpr const char* kOpenSeason =
    "sheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 1\nserver win 1 1\nserver season Spring\n"
    "wait GameModesScreen 30s\nwait no LoadingOverlay 30s\npass 2s\n";
constexpr const char* kToScreen = "tap \"Bloom Arena\"\nwait HolidayArenaScreen\npass 2s\n";
constexpr const char* kCloseSeason =
    "---\nserver season off\nsheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 14\n";

std::string SeasonPage(const std::string& steps) { return kOpenSeason + steps + kCloseSeason; }
constexpr auto kFromStart = WindowPage::From::Start;

const WindowPageRegistration g_HolidayArenaPages[] = {
    {"window-holiday-arena-banner", "windows-menu", SeasonPage(""), kFromStart},
    // The first visit explains the season over the screen; the page shows the screen once that is read.
    {"window-holiday-arena", "windows-menu",
     SeasonPage(std::string(kToScreen) + "wait HolidayArenaInfoDialog\ntap \"GOT IT\"\npass 1s\n"), kFromStart},
    {"window-holiday-arena-info", "windows-menu",
     SeasonPage(std::string(kToScreen) + "tap HolidayArenaScreen.m_InfoButton\nwait HolidayArenaInfoDialog\npass 1s\n"),
     kFromStart},
    {"window-holiday-arena-ranks", "windows-menu",
     SeasonPage(std::string(kToScreen) +
                "tap HolidayArenaScreen.m_RanksButton\nwait HolidayArenaRanksDialog\npass 1s\n"),
     kFromStart},
    {"window-holiday-arena-rewards", "windows-menu",
     SeasonPage(std::string(kToScreen) +
                "tap HolidayArenaScreen.m_RewardsButton\nwait HolidayArenaRewardsDialog\npass 1s\n"),
     kFromStart},
    {"window-holiday-arena-leaderboard", "windows-menu",
     SeasonPage(std::string(kToScreen) +
                "tap HolidayArenaScreen.m_LeaderboardButton\nwait HolidayArenaLeaderBoardDialog\npass 1s\n"),
     kFromStart},
    {"window-holiday-arena-end", "windows-menu",
     SeasonPage(std::string(kToScreen) +
                "tap HolidayArenaScreen.m_PlayButtonGui\npass 3s\nmission kill enemies\npass 15s\nmission kill player\n"
                "wait HolidayArenaEndScreen 60s\npass 5s\n"),
     kFromStart},
};

}  // namespace

}  // namespace Kelvo
