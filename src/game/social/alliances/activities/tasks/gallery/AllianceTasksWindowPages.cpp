#include <string>

#include "game/social/alliances/gallery/AllianceGallerySteps.h"
#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the alliance tasks' windows. The operators open alliances with the first mission for the
// page; the player joins an alliance of generated members, whose tasks are under way, opens its tasks and leaves
// the alliance again after, so that the account stays as it was made. The first visit explains the tasks by
// itself: the first page shows that.
namespace Kelvo {

namespace {

using namespace AllianceGallerySteps;

constexpr Activity kActivity{"m_TasksButton", "AllianceTasksScreen", "2s"};

std::string Page(const std::string& steps, const std::string& backs = {}) {
    return ActivityPage(kActivity, steps, backs);
}

constexpr auto kStart = WindowPage::From::Start;

const WindowPageRegistration g_AllianceTasksPages[] = {
    {"window-alliance-tasks-info", "windows-menu", Page("wait AllianceTasksInfoDialog\npass 1s\n", kCloseDialog),
     kStart},
    {"window-alliance-tasks", "windows-menu", Page("pass 1s\n"), kStart},
    {"window-alliance-tasks-tiers", "windows-menu",
     Page("tap \"ALL TIERS\"\nwait AllianceTasksTierRewardDialog\npass 1s\n", kCloseDialog), kStart},
    {"window-alliance-tasks-contributions", "windows-menu",
     Page("tap \"CONTRIBUTIONS\"\nwait AllianceTasksContributionDialog\npass 3s\n", kCloseDialog), kStart},
};

}  // namespace

}  // namespace Kelvo
