#include <string>

#include "engine/drive/KillRun.h"

// What a kill run plays of the tasks: on the next server day at half past noon, inside its first login window, the
// login task is done as the menu opens, and its claim is credited once however the game or the server is killed; on
// the day after, the login calendar's new day is claimed from its board and credited once; and the rookie pack's
// objective that the roster meets is claimed from the pack's dialog and credited once, as is the gold of the
// hero-assembly operation's gauge that the roster fills.
namespace Kelvo {

namespace {

/// The tasks screen opened at a time of the next server day.
std::string OpenTasksAt(const char* time) {
    return std::string("server win 1 3\nserver clock midnight ") + time + R"(
restart
wait GameModesScreen 30s
wait no LoadingOverlay 30s
pass 1s
tap "TASKS"
wait TasksScreen
pass 1s
)";
}

const std::string kDailyTaskRound = OpenTasksAt("+750m") + "tap \"CLAIM\"\npass 3s\n";

const std::string kCalendarRound = OpenTasksAt("+5m") + R"(tap "CALENDARS"
pass 1s
tap "CLAIM TODAY'S REWARD"
wait CalendarDialog
pass 1s
tap "CLAIM"
wait CalendarRewardDialog 10s
pass 3s
)";

const std::string kOperationObjectiveRound = OpenTasksAt("+5m") + R"(tap "OPERATIONS"
pass 2s
tap "Rookie Operations"
wait OperationPackInfoDialog
pass 2s
tap ObjectiveGuiRecord.m_Button
wait RewardDialog 10s
pass 3s
)";

const std::string kHeroAssemblyRound = OpenTasksAt("+5m") + R"(tap "OPERATIONS"
pass 2s
tap "Hero Assembly"
wait HeroAssemblyDialog
pass 2s
tap HeroAssemblyElementGroupGui.m_ClaimButton
wait RewardDialog 10s
pass 3s
)";

const Engine::KillRoundRegistration g_DailyTask{{"daily task", kDailyTaskRound, {"claimdailytask"}}};
const Engine::KillRoundRegistration g_Calendar{{"login calendar", kCalendarRound, {"claimcalendarreward"}}};
const Engine::KillRoundRegistration g_OperationObjective{
    {"operation objective", kOperationObjectiveRound, {"claimobjective"}}};
const Engine::KillRoundRegistration g_HeroAssembly{{"hero assembly", kHeroAssemblyRound, {"claimfactionreward"}}};

}  // namespace

}  // namespace Kelvo
