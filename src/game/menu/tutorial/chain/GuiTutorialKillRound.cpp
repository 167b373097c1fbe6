#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"

// What a kill run plays of the menu tutorials: the daily-task lesson after the fifth campaign mission, whose claim
// the server grants once with the step's end however the game or the server is killed. The recovery marks both
// steps done, so that no later round meets their pointer.
namespace Kelvo {

namespace {

constexpr const char* kDailyTasksTutorialRound = R"(server win 1 5
server tutorial claimDailyTasks undone
server tutorial mainDailyTasks undone
restart
hub
wait TutorialClickOverlay 20s
pass 1s
tap "TASKS"
wait TasksScreen
wait TutorialClickOverlay
pass 1s
tap "CLAIM"
wait RewardDialog
pass 3s
tap "CLOSE"
wait TutorialOverlay
pass 1s
hold 540,1500 100ms
wait no TutorialOverlay
pass 2s
)";

constexpr const char* kDailyTasksTutorialRecovery = R"(server tutorial claimDailyTasks
server tutorial mainDailyTasks
restart
hub
)";

const Engine::KillRoundRegistration g_DailyTasksTutorial{
    {"daily tasks tutorial", kDailyTasksTutorialRound, {"endtutorial"}, kDailyTasksTutorialRecovery}};
// A game killed, or restarted after its server was killed, while a step runs tears the menu down under the step,
// which says so; the step starts again from its first line with the next menu. A monkey's killed restart does the
// same to a new player's chain.
const bool g_Allowed =
    (Engine::KillRun::Allow("GuiTutorial Paused"), Engine::Monkey::Allow("GuiTutorial Paused"), true);

}  // namespace

}  // namespace Kelvo
