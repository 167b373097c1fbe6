#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the alliance windows. The operators open alliances with the first mission for the page
// and close them again after; the page of the alliance's own screen leaves the alliance it joined, so that the
// account stays as it was made.
namespace Kelvo {

namespace {

constexpr const char* kOpen =
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 1\nwait GameModesScreen 30s\npass 2s\n"
    "tap \"ALLIANCE\"\nwait AllianceSearchScreen\npass 2s\n";
constexpr const char* kClose = "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 15\n";

constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_AlliancePages[] = {
    {"window-alliance-search", "windows-menu", std::string(kOpen) + "---\n" + kClose, kStart},
    {"window-alliance-keyboard", "windows-menu",
     std::string(kOpen) + "tap \"FOUND ALLIANCE\"\npass 1s\ntype \"Ember Guard\"\npass 1s\n---\nback\n" + kClose,
     kStart},
    {"window-alliance", "windows-menu",
     std::string(kOpen) +
         "tap \"JOIN\"\nwait AllianceScreen\nwait ready \"CHAT\"\npass 1s\n---\ntap \"LEAVE\"\npass 2s\n" + kClose,
     kStart},
    {"window-alliance-members", "windows-menu",
     std::string(kOpen) +
         "tap \"JOIN\"\nwait AllianceScreen\npass 1s\ntap \"MEMBERS\"\nwait \"Leader\" 10s\npass 1s\n---\n"
         "tap \"LEAVE\"\npass 2s\n" +
         kClose,
     kStart},
};

}  // namespace

}  // namespace Kelvo
