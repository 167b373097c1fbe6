#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the dark zone's windows. The operators open the mode with the first mission for the page
// and close it again after, so that the account stays as it was made; the page that plays a mission comes last.
namespace Kelvo {

namespace {

// From the first frame, so that the game reads the changed sheet as it starts; the account wins the first mission
// that the sheet names. The feature carousel heads the hub: the modes come into view with a scroll.
constexpr const char* kHubModes = "wait GameModesScreen 30s\npass 2s\ndrag 540,900 540,1500 1s\npass 1s\n";
const std::string kDarkZoneOpen =
    std::string("sheet GameModesUnlockConfig DarkZoneUnlockCampaignMission Value 1\nserver win 1 1\n") + kHubModes +
    "tap \"DARK ZONE\"\nwait DarkZoneScreen\npass 2s\n";
constexpr const char* kDarkZoneClose = "---\nsheet GameModesUnlockConfig DarkZoneUnlockCampaignMission Value 16\n";
constexpr const char* kDarkZoneDialog = "tap \"Mission 1\"\nwait DarkZoneDialog\npass 1s\n";
// The abyssal zone of a ladder not won yet, its first stage under its cover: the first visit explains the zone, a
// later one shows the screen alone. The dark zone leads there once the abyssal zone has been seen, as by a player
// who went there from a won ladder before this one.
const std::string kAbyssalZone = std::string("server give darkZone abyssalSeen 1\nrestart\n") + kHubModes +
                                 "tap \"DARK ZONE\"\nwait DarkZoneScreen\npass 2s\n"
                                 "tap DarkZoneScreen.m_AbyssalZoneButton\nwait AbyssalZoneScreen\npass 1s\n";
constexpr const char* kAbyssalZoneInfo = "wait AbyssalZoneInfoDialog\npass 1s\n";

std::string DarkZonePage(const std::string& steps) { return kDarkZoneOpen + steps + kDarkZoneClose; }
constexpr auto kFromStart = WindowPage::From::Start;

const WindowPageRegistration g_DarkZonePages[] = {
    {"window-dark-zone-info", "windows-menu",
     DarkZonePage("tap DarkZoneScreen.m_InfoButton\nwait DarkZoneInfoDialog\npass 1s\n"), kFromStart},
    {"window-dark-zone", "windows-menu", DarkZonePage(""), kFromStart},
    {"window-dark-zone-reset", "windows-menu", DarkZonePage("tap \"NEW ZONE\"\nwait DarkZoneResetDialog\npass 1s\n"),
     kFromStart},
    {"window-dark-zone-reward-locked", "windows-menu",
     DarkZonePage("tap \"STAGE REWARD\"\nwait DarkZoneRewardLockedDialog\npass 1s\n"), kFromStart},
    {"window-dark-zone-quick-win-locked", "windows-menu",
     DarkZonePage(std::string(kDarkZoneDialog) +
                  "tap DarkZoneDialog.m_QuickWinLockedButton\nwait DarkZoneQuickWinLockedDialog\npass 1s\n"),
     kFromStart},
    {"window-dark-zone-dialog", "windows-menu", DarkZonePage(kDarkZoneDialog), kFromStart},
    // The hero selection of the leader's slot: stamina on every record, a locked hero's tier below its unlock banner.
    {"window-dark-zone-heroes", "windows-menu", DarkZonePage(std::string(kDarkZoneDialog) + "tap \"Gray\"\npass 2s\n"),
     kFromStart},
    {"window-abyssal-zone-info", "windows-menu", DarkZonePage(std::string(kAbyssalZone) + kAbyssalZoneInfo),
     kFromStart},
    {"window-abyssal-zone", "windows-menu", DarkZonePage(kAbyssalZone), kFromStart},
    // While a bought refresh waits for its ladder nothing leads to the abyssal screen; shown then, it waits too.
    {"window-abyssal-zone-waiting", "windows-menu",
     DarkZonePage("abyssal emptied\nabyssal open\nwait AbyssalZoneScreen\npass 1s\n"), kFromStart},
    {"window-dark-zone-end", "windows-menu",
     DarkZonePage(std::string(kDarkZoneDialog) +
                  "tap \"PLAY\"\npass 3s\nwait \"TAP TO CONTINUE\" 30s\npass 1s\ntap \"TAP TO CONTINUE\"\npass 2s\n"
                  "mission kill enemies\nwait DarkZoneEndScreen 60s\npass 5s\n"),
     kFromStart},
};

}  // namespace

}  // namespace Kelvo
