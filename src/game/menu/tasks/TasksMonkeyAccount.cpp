#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account with the tasks open: a returning player past the missions that open them and the
// mysterious calendar, with the day's tasks, the login calendar's day to claim and its ad to double, and the
// mysterious calendar's day to roll and claim.
namespace Kelvo {

namespace {

const bool g_Tasks = (Engine::Monkey::AddAccount("tasks", VeteranScript(FirstWorldWonScript(12))), true);

}  // namespace

}  // namespace Kelvo
