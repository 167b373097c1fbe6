#include <string>

#include "game/social/alliances/gallery/AllianceGallerySteps.h"
#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the power fight's windows. The operators open alliances with the first mission for the
// page; the player joins an alliance of generated members, which has submitted already, opens its power fight and
// leaves the alliance again after, so that the account stays as it was made. The first visit explains the fight by
// itself: the first page shows that. A fight's result comes a week after a submission: the server's days move on
// for that page, and back once its rewards are claimed.
namespace Kelvo {

namespace {

using namespace AllianceGallerySteps;

constexpr Activity kActivity{"m_PowerFightButton", "AlliancePowerFightScreen", "3s"};

std::string Page(const std::string& steps, const std::string& backs = {}) {
    return ActivityPage(kActivity, steps, backs);
}

constexpr auto kStart = WindowPage::From::Start;

/// From a start of the game to the alliance joined before.
constexpr const char* kRestartToAlliance =
    "restart\nwait GameModesScreen 30s\npass 2s\ntap \"ALLIANCE\"\nwait AllianceScreen 30s\npass 2s\n";

/// From a start of the game to the power fight, in the alliance joined before.
const std::string kReopen = std::string(kRestartToAlliance) + "tap AllianceScreen.m_PowerFightButton\n";

/// The player submits a pool, the week ends, and the next visit shows what the fight earned; the claim after the
/// picture leaves no badge for the pages after it.
std::string ResultPage() {
    return Page(std::string("powerfight seen\nserver give powerFightData pool 2000\n") + kReopen +
                    "wait AlliancePowerFightScreen\npass 2s\ntap AlliancePowerFightScreen.m_SubmitButton\n"
                    "wait RewardDialog\npass 2s\ntap \"CLOSE\"\npass 2s\nserver clock +7d\n" +
                    kReopen + "wait AlliancePowerFightResultDialog\npass 2s\n",
                "tap \"CLAIM\"\nwait RewardDialog\npass 2s\ntap \"CLOSE\"\npass 2s\nserver clock -7d\n" + kReopen +
                    "wait AlliancePowerFightScreen\npass 2s\npowerfight seen\n");
}

/// The next week's fight, whose theme is a faction's; the days move back after the picture. The alliance's members
/// submitted in the first week, so its result waits on an account that did not come through the result's page: it
/// is taken before the screen opens.
std::string FactionPage() {
    return Page(std::string("powerfight seen\nserver clock +7d\n") + kRestartToAlliance +
                    "powerfight seen\ntap AllianceScreen.m_PowerFightButton\nwait AlliancePowerFightScreen\npass 2s\n",
                "server clock -7d\n" + kReopen + "wait AlliancePowerFightScreen\npass 2s\n");
}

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
    {"window-power-fight-leaderboard-members", "windows-menu",
     Page("tap AlliancePowerFightScreen.m_LeaderboardButton\nwait AlliancePowerFightLeaderBoardsDialog\npass 3s\n"
          "tap \"MEMBERS\"\npass 2s\n",
          kCloseDialog),
     kStart},
    {"window-power-fight-heroes", "windows-menu",
     Page("tap AlliancePowerFightScreen.m_HeroesButton\nwait AlliancePowerFightRelevantHeroesDialog\npass 2s\n",
          kCloseDialog),
     kStart},
    {"window-power-fight-result", "windows-menu", ResultPage(), kStart},
    {"window-power-fight-faction", "windows-menu", FactionPage(), kStart},
};

}  // namespace

}  // namespace Kelvo
