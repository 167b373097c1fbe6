#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the tasks screen. The account has not won the mission that opens the tasks: the first
// page shows the footer's notice of that, then opens the tasks on the server's sheet for the next start, which the
// second page shows before it closes them again.
namespace Kelvo {

namespace {

const WindowPageRegistration g_TasksPages[] = {
    {"window-tasks-locked", "windows-menu",
     "tap \"TASKS\"\nwait GameModeLockedDialog\npass 1s\n---\nsheet BottomButtonsConfig tasks value 0\n"},
    {"window-tasks", "windows-menu",
     "tap \"TASKS\"\nwait TasksScreen\npass 1s\n---\nsheet BottomButtonsConfig tasks value 2\n"},
};

}  // namespace

}  // namespace Kelvo
