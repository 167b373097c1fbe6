#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the power fight's windows. The operators open alliances with the first mission for the
// page; the player joins an alliance of generated members, which has submitted already, opens its power fight and
// leaves the alliance again after, so that the account stays as it was made. The first visit explains the fight by
// itself: the first page shows that.
namespace Kelvo {

namespace {

constexpr const char* kOpen =
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 1\nwait GameModesScreen 30s\npass 2s\n"
    "tap \"ALLIANCE\"\nwait AllianceSearchScreen\npass 2s\ntap \"JOIN\"\nwait AllianceScreen\n"
    "wait AllianceJoinedDialog\npass 1s\ntap AllianceJoinedDialog.m_CloseButton\npass 1s\n"
    "tap AllianceScreen.m_PowerFightButton\nwait AlliancePowerFightScreen\npass 3s\n";
constexpr const char* kLeave =
    "tap AlliancePowerFightScreen.m_CloseButton\nwait AllianceScreen\npass 1s\ntap \"LEAVE\"\n"
    "wait AllianceLeaveConfirmDialog\npass 1s\ntap AllianceLeaveConfirmDialog.m_LeaveButton\npass 2s\n"
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 15\n";
constexpr const char* kCloseDialog = "back\npass 1s\n";

std::string Page(const std::string& steps, const std::string& backs = {}) {
    return kOpen + steps + "---\n" + backs + kLeave;
}

constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_PowerFightPages[] = {
    {"window-power-fight-info", "windows-menu", Page("wait AlliancePowerFightInfoDialog\npass 1s\n", kCloseDialog),
     kStart},
    {"window-power-fight", "windows-menu", Page("pass 1s\n"), kStart},
    {"window-power-fight-ranks", "windows-menu",
     Page("tap AlliancePowerFightScreen.m_RewardsButton\nwait AlliancePowerFightRewardsDialog\npass 2s\n",
          kCloseDialog),
     kStart},
    {"window-power-fight-leaderboards", "windows-menu",
     Page("tap AlliancePowerFightScreen.m_LeaderboardButton\nwait AlliancePowerFightLeaderBoardsDialog\npass 3s\n",
          kCloseDialog),
     kStart},
};

}  // namespace

}  // namespace Kelvo
