#include <string>

#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the tasks screen. The account has not won the mission that opens the tasks: the first
// page shows the footer's notice of that, then opens the tasks on the server's sheet for the next start, which the
// pages after it show: the screen, the login calendar's board, the operations tab, a pack, the hero-assembly
// operation and the operations' explanation, and today's claimed reward, after which that page opens the mysterious
// calendar to the account's first won mission and moves the login calendar on to its week's last day, whose claim
// the next page shows giving way to the fortnight's board. The calendars tab follows, with the fortnight's row and the
// slot machine's below it. The pages after it show the slot machine before and after today's roll, the rewards it can
// give, and, moved on to the run's seventh day, the congratulations of its last claim; the last one closes the tasks
// and the calendar again.
namespace Kelvo {

namespace {

constexpr const char* kCalendarsTab = "tap \"TASKS\"\nwait TasksScreen\npass 1s\ntap \"CALENDARS\"\npass 1s\n";
constexpr const char* kOperationsTab = "tap \"TASKS\"\nwait TasksScreen\npass 1s\ntap \"OPERATIONS\"\npass 2s\n";
constexpr const char* kCalendarBoard = "tap \"CLAIM TODAY'S REWARD\"\nwait CalendarDialog\npass 1s\n";
constexpr const char* kMysteriousCalendar = "tap \"MYSTERIOUS CALENDAR\"\nwait MysteriousCalendarDialog\npass 1s\n";

const WindowPageRegistration g_TasksPages[] = {
    {"window-tasks-locked", "windows-menu",
     "tap \"TASKS\"\nwait GameModeLockedDialog\npass 1s\n---\nsheet BottomButtonsConfig tasks value 0\n"},
    {"window-tasks", "windows-menu", "tap \"TASKS\"\nwait TasksScreen\npass 1s\n"},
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
         "tap \"CLAIM\"\nwait CalendarRewardDialog 10s\npass 3s\n---\n"
         "sheet BottomButtonsConfig mysteriousCalendar value 1\n"
         "server give calendars calendars.login.currentDayIndex 6\n"},
    {"window-calendar-fortnight", "windows-menu",
     std::string(kCalendarsTab) + kCalendarBoard +
         "tap \"CLAIM\"\nwait CalendarRewardDialog 10s\npass 3s\ntap CalendarRewardDialog.m_CloseButton\n"
         "wait CalendarTransitionDialog 10s\npass 1s\ntap \"SHOW ME\"\nwait CalendarDialog\n"
         "wait no CalendarTransitionDialog\npass 1s\n"},
    {"window-tasks-calendars", "windows-menu", kCalendarsTab},
    {"window-mysterious-calendar", "windows-menu", std::string(kCalendarsTab) + kMysteriousCalendar},
    {"window-mysterious-calendar-rolled", "windows-menu",
     std::string(kCalendarsTab) + kMysteriousCalendar + "tap \"ROLL\"\npass 5s\n"},
    {"window-mysterious-calendar-info", "windows-menu",
     std::string(kCalendarsTab) + kMysteriousCalendar +
         "tap MysteriousCalendarDialog.m_InfoButton\nwait MysteriousCalendarInfoDialog\npass 1s\n---\n"
         "server give mysteriousCalendarData dayIndex 6\n"},
    {"window-mysterious-calendar-done", "windows-menu",
     std::string(kCalendarsTab) + kMysteriousCalendar +
         "tap \"RE-ROLL\"\npass 5s\ntap \"CLAIM\"\nwait RewardDialog 10s\npass 2s\nback\n"
         "wait MysteriousCalendarCongratulationsDialog 10s\npass 1s\n---\n"
         "sheet BottomButtonsConfig tasks value 2\nsheet BottomButtonsConfig mysteriousCalendar value 12\n"},
};

}  // namespace

}  // namespace Kelvo
