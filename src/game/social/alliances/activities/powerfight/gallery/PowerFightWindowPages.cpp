#include <string>

#include "game/social/alliances/gallery/AllianceGallerySteps.h"
#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the power fight's windows. The operators open alliances with the first mission for the
// page; the player joins an alliance of generated members, which has submitted already, opens its power fight and
// leaves the alliance again after, so that the account stays as it was made. The first visit explains the fight by
// itself: the first page shows that.
namespace Kelvo {

namespace {

using namespace AllianceGallerySteps;

constexpr Activity kActivity{"m_PowerFightButton", "AlliancePowerFightScreen", "3s"};

std::string Page(const std::string& steps, const std::string& backs = {}) {
    return ActivityPage(kActivity, steps, backs);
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
