#include "engine/drive/KillRun.h"

// What a kill run plays of the live events: a running solo event brought to its next tier by an operator's grant,
// whose record claims it at a tap (the hub scrolled past the feature carousel to its button). A kill before the
// server's answer leaves the claim in the command batch, which the next start sends again; the server pays the tier
// once.
namespace Kelvo {

namespace {

constexpr const char* kEventTierRound = R"(server win 1 20
restart
wait GameModesScreen 30s
pass 2s
events reach
restart
wait GameModesScreen 30s
pass 2s
drag 540,900 540,1500 1s
pass 1s
tap "EVENTS"
wait EventsScreen
pass 2s
tap "CLAIM"
pass 3s
)";

const Engine::KillRoundRegistration g_EventTier{{"event tier", kEventTierRound, {"claimeventtier"}}};

}  // namespace

}  // namespace Kelvo
