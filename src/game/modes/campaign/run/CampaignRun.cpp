#include "game/modes/campaign/run/CampaignRun.h"

#include "engine/core/Log.h"
#include "game/start/login/ReturningPlayerScript.h"

#include <algorithm>

namespace Kelvo {

namespace {

// A returning player's device: the consent, the terms and the first tutorial are behind it, the hub in front.
constexpr const char* kAtTheHub = R"(restart
wait GameModesScreen 30s
)";

// Frost's lesson frames his cards on the end screen that brings enough of them and waits for the player's tap; the
// run measures the fights, so the operator unlocks him before it, as that tap would.
constexpr const char* kFrostUnlocked = R"(server give heroes heroes.Frost.unlck 1
)";

// The missions before the run's first, won by the operator with what their wins give, so that the account is the
// one a player would have on reaching it.
constexpr const char* kWonBefore = R"(server win 1 {last} rewards
)";

// Enough energy for any mission, so that the run measures the fights, not the refill clock.
constexpr int kEnergyPerMission = 20;

// One mission: energy from the operator, the fight, and the end screen left as a player leaves it, once the
// advertisement that may follow its rewards has played and the offers, the rating prompt and the event cycles'
// dialogs that its levels and unlocks brought are closed.
constexpr const char* kMission = R"(server give energy amount {energy}
play campaign {mission}
wait CampaignEndScreen 60s
pass 8s
wait no "Advertisement" 10s
offers dismiss
rating dismiss
cycles dismiss
tap "CONTINUE"
pass 3s
census {census}
)";

}  // namespace

std::string CampaignRun::Script(int from, int to, int census) {
    from = std::clamp(from, kFirstMission, kLastMission);
    to = std::clamp(to, from, kLastMission);
    std::string script(kReturningPlayerScript);
    script += kFrostUnlocked;
    if (from > kFirstMission) script += fmt::format(kWonBefore, fmt::arg("last", from - 1));
    script += kAtTheHub;
    for (int mission = from; mission <= to; ++mission)
        script += fmt::format(kMission, fmt::arg("energy", kEnergyPerMission), fmt::arg("mission", mission),
                              fmt::arg("census", census));
    return script;
}

}  // namespace Kelvo
