#include "engine/drive/KillRun.h"

// A kill run's round of the titans: a titan fight ends and the server pays the hearts it broke. The player joins an
// alliance unless in one; a day and some hours on, whatever the titan did, the alliance's generated members have
// found a fresh one and the heroes' titan stamina is back; the player claims what an earlier titan left, fights and
// breaks a heart; the titans' kinds take turns, and a hero of every kind's leading class is there. A kill at any moment
// must leave the fight paid at most once.
namespace Kelvo {

namespace {

constexpr const char* kTitanFightRound = R"(server win 1 15
server give heroes heroes.Vex.unlck 1
server give heroes heroes.Vex.tier 1
server give heroes heroes.Kara.unlck 1
server give heroes heroes.Kara.tier 1
server give wallet intels 100
server give wallet titanStimpacks 60
restart
wait GameModesScreen 30s
pass 2s
titans join
titans claim
titans find
pass 2s
tap "ALLIANCE"
wait AllianceScreen 30s
pass 2s
tap "TITANS"
wait TitansScreen
pass 2s
tap "FIGHT"
wait TitanScreen
pass 2s
tap TitanScreen.m_PlayButton
pass 5s
mission titan landed
mission titan levelup
pass 1s
mission kill player
wait TitanEndScreen 60s
pass 3s
)";

const Engine::KillRoundRegistration g_TitanFight{{"titan fight", kTitanFightRound, {"endtitangame"}}};
// A member's game holds the alliance's push channel open: a killed server ends it.
const bool g_Allowed = [] {
    for (const char* line : {"#WebSocket# Connection error", "in the push channel"}) Engine::KillRun::Allow(line);
    return true;
}();

}  // namespace

}  // namespace Kelvo
