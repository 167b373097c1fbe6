#include <string>

#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A monkey run's account at the daily operations: a returning player past the mission that opens them, with tickets
// for their quick wins, whose taps start on the operations' screen.
namespace Kelvo {

namespace {

constexpr const char* kDailyOps = R"(server win 1 8
server give wallet tickets 30
)";

const bool g_DailyOps =
    (Engine::Monkey::AddAccount("dailyops", VeteranScript(kDailyOps) + HubModeScript("DAILY OPS", "DailyOpsScreen")),
     true);

}  // namespace

}  // namespace Kelvo
