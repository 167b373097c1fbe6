#include <string>

#include "engine/drive/KillRun.h"

// What a kill run plays of the tasks: on the next server day at half past noon, inside its first login window, the
// login task is done as the menu opens, and its claim is credited once however the game or the server is killed; on
// the day after, the login calendar's new day is claimed from its board and credited once; and the rookie pack's
// objective that the roster meets is claimed from the pack's dialog and credited once, as is the gold of the
// hero-assembly operation's gauge that the roster fills; and, with the mission that opens it won, the mysterious
// calendar's day is rolled and one of its rewards claimed and credited once.
namespace Kelvo {

namespace {

/// The operator's lengthening of the timed operations, for the rounds of a run move the server on by days: each
/// tasks round adds some three weeks to both, so a round finds them running however long the run has gone on.
constexpr const char* kKeepOperationsRunning = R"(server give operationPacks operationPacks.RookiePack.et 1000000
server give operationPacks operationPacks.RookiePack.et 1000000
server give heroAssemblyData end 1000000
server give heroAssemblyData end 1000000
)";

/// The tasks screen opened at a time of the next server day, with the campaign won up to `mission`.
std::string OpenTasksAt(const char* time, const char* mission = "3") {
    return std::string("server win 1 ") + mission + "\nserver clock midnight " + time + "\n" + kKeepOperationsRunning +
           R"(restart
hub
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

const std::string kMysteriousCalendarRound = OpenTasksAt("+5m", "12") + R"(tap "CALENDARS"
pass 1s
tap "ROLL TODAY'S REWARD"
wait MysteriousCalendarDialog
pass 1s
tap "ROLL"
pass 4s
tap "CLAIM"
wait RewardDialog 10s
pass 3s
)";

const Engine::KillRoundRegistration g_DailyTask{{"daily task", kDailyTaskRound, {"claimdailytask"}}};
const Engine::KillRoundRegistration g_Calendar{{"login calendar", kCalendarRound, {"claimcalendarreward"}}};
// Each objective and each gauge pays once an account, and the veteran's roster meets one objective of the rookie
// pack's first operation and fills a few gauges: a run claims one of each.
const Engine::KillRoundRegistration g_OperationObjective{
    {"operation objective", kOperationObjectiveRound, {"claimobjective"}, "", false}};
const Engine::KillRoundRegistration g_HeroAssembly{
    {"hero assembly", kHeroAssemblyRound, {"claimfactionreward"}, "", false}};
const Engine::KillRoundRegistration g_MysteriousCalendar{
    {"mysterious calendar", kMysteriousCalendarRound, {"claimmysteriouscalendarreward"}}};

}  // namespace

}  // namespace Kelvo
