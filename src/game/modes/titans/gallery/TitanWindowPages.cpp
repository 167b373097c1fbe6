#include <string>

#include "game/social/alliances/gallery/AllianceGallerySteps.h"
#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the titans' windows. The operators open alliances with the first mission for the page and
// give, from the first frame, the intel that finds the normal titan and a third hero for the fight's team; the
// player joins an alliance and leaves it again after, so that the account stays as it was made. A page that fights
// finds the titan itself when no earlier page has, so that it also runs alone. The reward's page defeats the titan,
// whose alliance then waits for the next one: it comes last.
namespace Kelvo {

namespace {

constexpr const char* kOpen =
    "server give wallet intels 100\nserver give heroes heroes.Vex.unlck 1\nserver give heroes heroes.Vex.tier 1\n"
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 1\nserver win 1 1\nwait GameModesScreen 30s\npass "
    "2s\n"
    "tap \"ALLIANCE\"\nwait AllianceSearchScreen\npass 2s\ntap \"JOIN\"\nwait AllianceScreen\nwait "
    "AllianceJoinedDialog\n"
    "pass 1s\ntap AllianceJoinedDialog.m_CloseButton\npass 1s\n"
    "tap \"TITANS\"\nwait TitansScreen\npass 2s\n";
constexpr const char* kClose = "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 15\n";
const std::string kLeave = "back\nwait AllianceScreen\npass 1s\n" + AllianceGallerySteps::kLeave;
constexpr const char* kFight = "titans find\npass 1s\ntap \"FIGHT\"\nwait TitanScreen\npass 2s\n";

std::string Page(const std::string& steps, const std::string& backs = {}) {
    return kOpen + steps + "---\n" + backs + kLeave + kClose;
}

/// The submissions that find the normal titan; the later pages find it out.
std::string Submissions() {
    std::string steps;
    for (int i = 0; i < 10; ++i) steps += "tap \"SUBMIT 10\"\npass 2s\n";
    return steps;
}

constexpr const char* kPlay =
    "tap TitanScreen.m_PlayButton\nwait \"Shoot its missiles down and break its hearts before it retreats\" 60s\n"
    "pass 1s\nmission titan landed\nmission titan levelup\npass 1s\nmission kill player\nwait TitanEndScreen 60s\n"
    "pass 5s\n";

/// Two fights that break all that is left of the normal titan's hearts, found on an earlier page; the second ends on
/// its reward.
std::string Defeat() {
    std::string fight =
        "tap TitanScreen.m_PlayButton\nwait \"Shoot its missiles down and break its hearts before it retreats\" 60s\n"
        "pass 1s\nmission titan landed\n";
    for (int i = 0; i < 10; ++i) fight += "mission titan levelup\npass 1s\n";
    fight += "mission kill player\nwait TitanEndScreen 60s\npass 5s\n";
    return std::string(kFight) + fight + "tap \"CONTINUE\"\nwait TitanScreen\npass 2s\n" + fight +
           "tap \"CONTINUE\"\nwait TitanRewardDialog\npass 3s\n";
}

constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_TitanPages[] = {
    {"window-titans", "windows-menu", Page("pass 1s\n"), kStart},
    {"window-titans-info", "windows-menu",
     Page("tap TitansScreen.m_InfoButton\nwait TitansInfoDialog\npass 1s\n", "back\npass 1s\n"), kStart},
    {"window-titan-fight", "windows-menu", Page(Submissions() + kFight, "back\npass 1s\n"), kStart},
    {"window-titan-hero-select", "windows-menu",
     Page(std::string(kFight) + "tap \"Nolan\"\npass 1s\n", "back\npass 1s\nback\npass 1s\n"), kStart},
    {"window-titan-info", "windows-menu",
     Page(std::string(kFight) + "tap TitanScreen.m_InfoButton\nwait TitanInfoDialog\npass 1s\n",
          "back\npass 1s\nback\npass 1s\n"),
     kStart},
    {"window-titan-leaderboard", "windows-menu",
     Page(std::string(kFight) + "tap TitanScreen.m_LeaderboardButton\nwait TitanLeaderboardDialog\npass 3s\n",
          "back\npass 1s\nback\npass 1s\n"),
     kStart},
    {"window-titan-end", "windows-menu",
     Page(std::string(kFight) + kPlay, "tap \"CONTINUE\"\npass 2s\nback\npass 1s\n"), kStart},
    // The last of the pages: the titan rests for an hour after it.
    {"window-titan-reward", "windows-menu",
     Page(Defeat(), "tap \"CLAIM\"\nwait RewardDialog\npass 2s\ntap \"CLOSE\"\npass 2s\n"), kStart},
};

}  // namespace

}  // namespace Kelvo
