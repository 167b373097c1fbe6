#include "engine/drive/DriveSteps.h"
#include "engine/drive/KillRun.h"
#include "framework/server/buffer/RequestBuffer.h"
#include "framework/server/module/ServerModule.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a kill run plays and checks of the game's own part: a returning player with nanobots to spend, who wins a
// campaign mission, levels a hero up or claims the bucks of an offline win, each from a fresh start; and when the
// game has settled after a kill.
namespace Kelvo {

namespace {

using Engine::DriveSteps;

constexpr const char* kMissionRound = R"(restart
hub
server give energy amount 20
allow "nothing loads art/models/weapon_NolanRifle.gltf as GameObject"
allow "Cannot load the weapon model art/models/weapon_NolanRifle.gltf"
mission campaign 1 Nolan
wait Hud 30s
pass 2s
mission kill enemies
wait CampaignEndScreen 60s
pass 8s
wait no "Advertisement" 10s
tap "CONTINUE"
pass 3s
)";

// A hero that can still level up, or, once none can, one whose level button offers training.
constexpr const char* kUpgradeRound = R"(restart
hub
pass 1s
tap "HEROES"
wait HeroSelectScreen
pass 1s
heroes open upgradable
wait HeroUpgradeScreen
pass 1s
tap HeroLevelAndExperienceGui.m_LevelUpButton
pass 2s
)";

// The bucks of an offline win, claimed as the game comes back online.
constexpr const char* kClaimRound = R"(restart
hub
pass 1s
campaign dialog 1
wait CampaignDialog
pass 1s
server down
tap "PLAY"
wait "PLAY OFFLINE" 30s
tap "PLAY OFFLINE"
wait OfflineModeScreen 30s
pass 2s
hold 150,750 100ms
wait OfflineModeDialog
pass 1s
tap "PLAY"
wait "Gray" 30s
wait Hud 30s
pass 2s
mission kill enemies
wait OfflineModeEndScreen 60s
pass 4s
tap "CONTINUE"
wait OfflineModeScreen
pass 1s
server up
wait "GO ONLINE" 30s
pass 1s
tap "GO ONLINE"
hub
pass 2s
)";

// A kill during the outage leaves the game offline, or waiting to go offline: the server comes back, and the game
// starts again to find it.
constexpr const char* kClaimRecovery = R"(server up
restart
hub
)";

const Engine::KillRoundRegistration g_Mission{{"mission", kMissionRound, {"creategame", "endgame"}}};
const Engine::KillRoundRegistration g_Upgrade{{"upgrade", kUpgradeRound, {"usenanobot"}}};
const Engine::KillRoundRegistration g_Claim{{"claim", kClaimRound, {"getplayerdata"}, kClaimRecovery}};
// A killed server leaves the game's requests without a reply, and the outage of the claim keeps it offline; killed
// between the push channel's connection and its subscription's answer, it leaves the subscription unanswered.
const bool g_Allowed = [] {
    for (const char* line : {"Empty reply from server", "ID_UnableToConnectToServer", "timed out",
                             "Couldn't subscribe to room on websocket server"})
        Engine::KillRun::Allow(line);
    return true;
}();
const bool g_Start = (Engine::KillRun::SetStart(VeteranScript()), true);

Engine::Ref<Tarnwick::Core::RequestBuffer> DeviceBuffer() {
    const auto module = DriveSteps::FromLoadedScenes<Tarnwick::Core::ServerModule>();
    return module ? module->requestBuffer() : nullptr;
}

/// The game has settled once it holds the player's data and no command batch waits on the device: each was
/// accounted for by a reply of the server, as nothing else drops a saved batch.
bool DeviceSettled() {
    const auto players = DriveSteps::FromLoadedScenes<PlayerManager>();
    const auto buffer = DeviceBuffer();
    return players && players->playerDataLoaded() && buffer && buffer->savedBuffers().empty() &&
           buffer->currentBuffer()->isEmpty();
}

const Engine::KillAuditRegistration g_Audit{{
    .name = "device's command batches",
    .settled = [](Engine::DriveSession&) { return DeviceSettled(); },
}};

}  // namespace

}  // namespace Kelvo
