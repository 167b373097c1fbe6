#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class HeroManager;
class IMission;
class MissionEndedEvent;
class MissionManager;

namespace PVP {
class PlayerVsBotManager;
class PlayerVsPlayerManager;
class PlayerVsPlayerRoomManager;
}  // namespace PVP

/// A developer's launcher: starts a test mission of any map with a chosen squad, enemy mix and difficulty, as a
/// plain mission, an arena run, a titan fight or a versus match against a bot, without the server. When such a
/// mission ends it stands in for the server's answer, so the usual end flow runs to the end screen. Nothing in the
/// game's own flow starts one; the driver does.
class MissionLaunchHelper : public Tarnwick::Core::GameManager {
public:
    class MissionLaunchSettings;
    class SimpleMission;
    class SimpleMissionArena;
    class SimpleMissionTitan;
    class SimpleMissionPVP;

    static void Describe(Engine::Type<MissionLaunchHelper>& type) {
        type.Name("Kelvo::MissionLaunchHelper").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<MissionManager> missionManager, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsBotManager>> playerVsBotManager = {},
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> playerVsPlayerManager = {},
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager = {});
    Engine::Task<> InitAsync() override;

    /// Starts the test mission on the next frame; `usePlayerData` is not read.
    void StartMission(Engine::Ref<MissionLaunchSettings> settings, bool usePlayerData);
    /// The mission the settings ask for, of the first kind they name of arena, titan, versus and plain, with its
    /// map's description; a versus one also readies the versus manager and its bot.
    Engine::Ref<SimpleMission> CreateMission(const MissionLaunchSettings& settings);

private:
    Engine::Task<> LaunchAfterAFrame(Engine::Ref<MissionLaunchSettings> settings);
    Engine::Ref<SimpleMission> CreateVersus(const MissionLaunchSettings& settings);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    Engine::Task<> AnswerForTheServer(Engine::Ref<IMission> mission);

    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<PVP::PlayerVsBotManager> m_PlayerVsBotManager;
    Engine::Ref<PVP::PlayerVsPlayerManager> m_PlayerVsPlayerManager;
    Engine::Ref<PVP::PlayerVsPlayerRoomManager> m_RoomManager;
};

}  // namespace Kelvo
