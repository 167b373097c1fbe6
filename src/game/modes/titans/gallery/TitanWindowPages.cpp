#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the titans' windows. The operators open alliances with the first mission for the page; the
// player joins an alliance, and leaves it again after, so that the account stays as it was made. The intel handed
// in to find the titan is given for it, and the third hero of the fight's team is taken back after.
namespace Kelvo {

namespace {

constexpr const char* kOpen =
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 1\nwait GameModesScreen 30s\npass 2s\n"
    "tap \"ALLIANCE\"\nwait AllianceSearchScreen\npass 2s\ntap \"JOIN\"\nwait AllianceScreen\npass 1s\n"
    "tap \"TITANS\"\nwait TitansScreen\npass 2s\n";
constexpr const char* kClose =
    "sheet GameModesUnlockConfig AllianceUnlockCampaignMission Value 15\n"
    "server give heroes heroes.Vex.unlck 0\n";
constexpr const char* kLeave = "back\nwait AllianceScreen\npass 1s\ntap \"LEAVE\"\npass 2s\n";
/// Hands in the intel that finds the normal titan, unless an earlier page found it.
constexpr const char* kSpawn =
    "server give heroes heroes.Vex.unlck 1\nserver give heroes heroes.Vex.tier 1\n"
    "server give wallet intels 100\nrestart\nwait GameModesScreen 30s\npass 2s\ntap \"ALLIANCE\"\n"
    "wait AllianceScreen\npass 1s\ntap \"TITANS\"\nwait TitansScreen\npass 2s\n";
constexpr const char* kFight = "tap \"FIGHT\"\nwait TitanScreen\npass 2s\n";

std::string Page(const std::string& steps, const std::string& cleanup = kLeave) {
    return kOpen + steps + "---\n" + cleanup + kClose;
}

std::string Submissions() {
    std::string steps;
    for (int i = 0; i < 10; ++i) steps += "tap \"SUBMIT 10\"\npass 2s\n";
    return steps;
}

constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_TitanPages[] = {
    {"window-titans", "windows-menu", Page("pass 1s\n"), kStart},
    {"window-titans-info", "windows-menu",
     Page("tap TitansScreen.m_InfoButton\nwait TitansInfoDialog\npass 1s\n", "back\npass 1s\n" + std::string(kLeave)),
     kStart},
    {"window-titan", "windows-menu",
     Page(std::string(kSpawn) + Submissions() + kFight, "back\npass 1s\n" + std::string(kLeave)), kStart},
    {"window-titan-info", "windows-menu",
     Page(std::string(kSpawn) + kFight + "tap TitanScreen.m_InfoButton\nwait TitanInfoDialog\npass 1s\n",
          "back\npass 1s\nback\npass 1s\n" + std::string(kLeave)),
     kStart},
    {"window-titan-end", "windows-menu",
     Page(std::string(kSpawn) + kFight +
              "tap TitanScreen.m_PlayButton\nwait \"Shoot its missiles down and break its hearts before it retreats\" "
              "60s\npass 1s\nmission titan landed\nmission titan levelup\npass 1s\nmission kill player\n"
              "wait TitanEndScreen 60s\npass 5s\n",
          "tap \"CONTINUE\"\npass 2s\nback\npass 1s\n" + std::string(kLeave)),
     kStart},
};

}  // namespace

}  // namespace Kelvo
