#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the daily operations' windows. The operators open the mode with the first mission for the
// page and close it again after, so that the account stays as it was made; the page of the end screen, which wins
// an operation, comes last.
namespace Kelvo {

namespace {

// From the first frame, so that the game reads the changed sheet as it starts; the account wins the first mission
// that the sheet names. The feature carousel heads the hub: the modes come into view with a scroll.
constexpr const char* kOpen =
    "sheet GameModesUnlockConfig DailyOpsUnlockCampaignMission Value 1\nserver win 1 1\n"
    "wait GameModesScreen 30s\npass 2s\ndrag 540,900 540,1500 1s\npass 1s\n"
    "tap \"DAILY OPS\"\nwait DailyOpsScreen\npass 1s\n";
constexpr const char* kClose = "---\nsheet GameModesUnlockConfig DailyOpsUnlockCampaignMission Value 8\n";
constexpr const char* kMissions = "tap \"KINETIC OPS\"\nwait DailyOpsMissionsScreen\npass 2s\n";

std::string Page(const std::string& steps) { return kOpen + steps + kClose; }
constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_DailyOpsPages[] = {
    {"window-daily-ops-info", "windows-menu",
     Page("tap DailyOpsScreen.m_InfoButton\nwait DailyOpInfoDialog\npass 1s\n"), kStart},
    {"window-daily-ops-categories", "windows-menu", Page(""), kStart},
    {"window-daily-ops-missions", "windows-menu", Page(kMissions), kStart},
    {"window-daily-ops-closed", "windows-menu", Page("tap \"ELECTRIC OPS\"\nwait DailyOpsMissionsScreen\npass 2s\n"),
     kStart},
    {"window-daily-op-dialog", "windows-menu",
     Page(std::string(kMissions) + "tap \"I (EASY)\"\nwait DailyOpDialog\npass 1s\n"), kStart},
    {"window-daily-ops-end", "windows-menu",
     Page(std::string(kMissions) +
          // The account's one Kinetic hero is below the operation's power.
          "tap \"I (EASY)\"\nwait DailyOpDialog\npass 1s\ntap \"PLAY\"\nwait DangerLowPowerDialog\n"
          "tap \"PLAY ANYWAY\"\npass 3s\nmission kill enemies\n"
          "wait DailyOpsEndScreen 60s\npass 5s\n"),
     kStart},
};

}  // namespace

}  // namespace Kelvo
