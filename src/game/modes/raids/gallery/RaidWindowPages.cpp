#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the raids' windows. The operators open raids with the first mission for the page and
// close them again after, so that the account stays as it was made.
namespace Kelvo {

namespace {

// From the first frame, so that the game reads the changed sheet as it starts.
constexpr const char* kOpen =
    "sheet GameModesUnlockConfig RaidsUnlockCampaignMission Value 1\nserver win 1 1\nwait GameModesScreen 30s\npass "
    "2s\n"
    "tap \"RAIDS\"\nwait RaidScreen\npass 1s\n";
constexpr const char* kClose = "sheet GameModesUnlockConfig RaidsUnlockCampaignMission Value 12\n";
constexpr const char* kChoose = "tap \"SELECT\"\npass 1s\n";
/// The two starting heroes into the first slots that take them, the assault hero first, and a raid sent.
constexpr const char* kSend =
    "tap \"SELECT\"\npass 1s\ntap \"Nolan\"\npass 1s\ntap \"SELECT\"\npass 1s\ntap \"Gray\"\npass 1s\n"
    "tap \"SEND\"\nwait RaidInfoDialog\npass 1s\n";

/// A raid sent, and its dialog opened again while it runs.
constexpr const char* kRunning =
    "tap RaidInfoDialog.m_StartButton\nwait NotificationsEnableDialog\npass 1s\nback\npass 1s\ntap \"RUSH\"\n"
    "wait RaidInfoDialog\npass 1s\n";
/// The running raid rushed home; the gold of the rush is given back after the page.
constexpr const char* kRushed =
    "tap RaidInfoDialog.m_RushButton\nwait RaidResultDialog\nwait \"CONTINUE\" 10s\npass 3s\n";
constexpr const char* kGoldBack = "tap \"CONTINUE\"\npass 2s\nserver give wallet hard 5\n";

std::string Page(const std::string& steps, const std::string& backs = {}) {
    return kOpen + steps + "---\n" + backs + kClose;
}
constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_RaidPages[] = {
    {"window-raids", "windows-menu", Page("pass 1s\n"), kStart},
    {"window-raid-hero-select", "windows-menu", Page(kChoose), kStart},
    {"window-raid-info", "windows-menu", Page(kSend), kStart},
    {"window-raid-refresh", "windows-menu", Page("tap RaidScreen.m_RefreshButton\nwait RaidRefreshDialog\npass 1s\n"),
     kStart},
    {"window-raids-info", "windows-menu", Page("tap RaidScreen.m_InfoButton\nwait RaidsInfoDialog\npass 1s\n"), kStart},
    {"window-raid-result", "windows-menu", Page(std::string(kSend) + kRunning + kRushed, kGoldBack), kStart},
};

}  // namespace

}  // namespace Kelvo
