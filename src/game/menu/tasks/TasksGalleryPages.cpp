#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the tasks screen. The account has not won the mission that opens the tasks: the first
// page shows the footer's notice of that, then opens the tasks on the server's sheet for the next start, which the
// pages after it show: the screen, its calendars tab, the login calendar's board, the operations tab, a pack, the
// hero-assembly operation and the operations' explanation, and today's claimed reward, after which the last page closes
// the tasks again.
namespace Kelvo {

namespace {

constexpr const char* kCalendarsTab = "tap \"TASKS\"\nwait TasksScreen\npass 1s\ntap \"CALENDARS\"\npass 1s\n";
constexpr const char* kOperationsTab = "tap \"TASKS\"\nwait TasksScreen\npass 1s\ntap \"OPERATIONS\"\npass 2s\n";
constexpr const char* kCalendarBoard = "tap \"CLAIM TODAY'S REWARD\"\nwait CalendarDialog\npass 1s\n";

const WindowPageRegistration g_TasksPages[] = {
    {"window-tasks-locked", "windows-menu",
     "tap \"TASKS\"\nwait GameModeLockedDialog\npass 1s\n---\nsheet BottomButtonsConfig tasks value 0\n"},
    {"window-tasks", "windows-menu", "tap \"TASKS\"\nwait TasksScreen\npass 1s\n"},
    {"window-tasks-calendars", "windows-menu", kCalendarsTab},
    {"window-calendar", "windows-menu", std::string(kCalendarsTab) + kCalendarBoard},
    {"window-tasks-operations", "windows-menu", kOperationsTab},
    {"window-operation-pack", "windows-menu",
     std::string(kOperationsTab) + "tap \"Rookie Operations\"\nwait OperationPackInfoDialog\npass 2s\n"},
    {"window-hero-assembly", "windows-menu",
     std::string(kOperationsTab) + "tap \"Hero Assembly\"\nwait HeroAssemblyDialog\npass 2s\n"},
    {"window-operations-info", "windows-menu",
     std::string(kOperationsTab) + "tap OperationsTabGui.m_InfoButton\nwait OperationsInfoDialog\npass 1s\n"},
    {"window-calendar-reward", "windows-menu",
     std::string(kCalendarsTab) + kCalendarBoard +
         "tap \"CLAIM\"\nwait CalendarRewardDialog 10s\npass 3s\n---\nsheet BottomButtonsConfig tasks value 2\n"},
};

}  // namespace

}  // namespace Kelvo
