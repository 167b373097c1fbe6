#include <string>

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

// A kill run's round of the power fight: a member's pool is submitted and the submission's bucks paid. A day on,
// the player joins an alliance unless in one, the operators fill the pool, and the screen's submit button hands it
// in; a kill at any moment must leave the submission paid at most once. A monkey's account opens on the same
// alliance with a pool to submit.
namespace Kelvo {

namespace {

constexpr const char* kPowerFightRound = R"(server win 1 15
server clock +1d
restart
hub
pass 2s
titans join
powerfight seen
server give powerFightData pool 300
restart
hub
pass 2s
tap "ALLIANCE"
wait AllianceScreen 30s
pass 2s
tap AllianceScreen.m_PowerFightButton
wait AlliancePowerFightScreen
pass 2s
tap AlliancePowerFightScreen.m_SubmitButton
wait RewardDialog
pass 3s
)";

constexpr const char* kPowerFightAccount = R"(server win 1 15
restart
hub
pass 2s
titans join
powerfight seen
server give powerFightData pool 500
restart
hub
)";

const Engine::KillRoundRegistration g_PowerFight{{"power fight", kPowerFightRound, {"submitpowerfight"}}};
const bool g_Account = (Engine::Monkey::AddAccount("powerfight", VeteranScript(kPowerFightAccount)), true);

}  // namespace

}  // namespace Kelvo
