#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account with the tasks open: a returning player past the mission that opens them, with the day's
// tasks and the login calendar's day to claim, and its ad to double.
namespace Kelvo {

namespace {

constexpr const char* kTasks = R"(server win 1 3
restart
wait GameModesScreen 30s
)";

const bool g_Tasks = (Engine::Monkey::AddAccount(
                          "tasks", std::string(kReturningPlayerScript) + std::string(kVeteranAccountScript) + kTasks),
                      true);

}  // namespace

}  // namespace Kelvo
