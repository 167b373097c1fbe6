#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the events screen, one a tab. The operators open the events with the first mission for
// the page and close them again after, so that the account stays as it was made.
namespace Kelvo {

namespace {

constexpr const char* kOpen =
    "sheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 1\nwait GameModesScreen 30s\npass 2s\n"
    "tap \"EVENTS\"\nwait EventsScreen\npass 2s\n";
constexpr const char* kClose = "---\nsheet GameModesUnlockConfig EventModeUnlockCampaignMission Value 14\n";

std::string Page(const std::string& steps) { return kOpen + steps + kClose; }
constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_EventsPages[] = {
    {"window-events-active", "windows-menu", Page(""), kStart},
    {"window-events-future", "windows-menu", Page("tap \"COMING\"\npass 1s\n"), kStart},
    {"window-events-ended", "windows-menu", Page("tap \"ENDED\"\npass 1s\n"), kStart},
};

}  // namespace

}  // namespace Kelvo
