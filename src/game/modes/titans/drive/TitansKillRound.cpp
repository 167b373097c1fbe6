#include <string>

#include "engine/drive/KillRun.h"

// The kill run's rounds of the titans. The player joins an alliance unless in one; a day on, the raids that earlier
// rounds sent have come back and are claimed, so that their heroes are home, and a titan that an earlier round fought
// has escaped and rested (or is waited out), so that the player's intel finds the normal titan and stimulation packs
// bring back scared heroes; the player claims what an earlier titan left, fights and breaks a heart; the titans'
// kinds take turns, and a hero of every kind's leading class is there. A kill at any moment must leave the fight paid
// at most once, and the titan's reward, which the fought titan leaves a day on, escaped or defeated, claimed at most
// once.
namespace Kelvo {

namespace {

constexpr const char* kTitanFightRound = R"(server clock +1d
server win 1 15
server give heroes heroes.Vex.unlck 1
server give heroes heroes.Vex.tier 1
server give heroes heroes.Kara.unlck 1
server give heroes heroes.Kara.tier 1
server give wallet intels 100
server give wallet titanStimpacks 60
restart
hub
pass 2s
raids home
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

/// A day after the fight the titan is gone, and its record on the titans screen claims the player's share.
constexpr const char* kTitanClaim = R"(tap "CONTINUE"
pass 2s
server clock +1d
restart
hub
pass 2s
tap "ALLIANCE"
wait AllianceScreen 30s
pass 2s
tap "TITANS"
wait TitansScreen
pass 2s
tap "CLAIM"
pass 20s
)";

const Engine::KillRoundRegistration g_TitanFight{{"titan fight", kTitanFightRound, {"endtitangame"}}};
const Engine::KillRoundRegistration g_TitanClaim{
    {"titan claim", std::string(kTitanFightRound) + kTitanClaim, {"endtitangame", "claimtitanreward"}}};
// A member's game holds the alliance's push channel open: a killed server ends it.
const bool g_Allowed = [] {
    for (const char* line : {"#WebSocket# Connection error", "in the push channel"}) Engine::KillRun::Allow(line);
    return true;
}();

}  // namespace

}  // namespace Kelvo
