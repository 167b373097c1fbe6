/*
 * Builds a test mission from developer settings, hands it to the mission manager, and plays the
 * server's part once it ends. StartMission goes through LaunchAfterAFrame to CreateMission, which
 * picks the class, fills it and adds the map's metadata; CreateVersus also prepares the opponent.
 * The way back starts at the ended-mission event, which is answered a frame later. The versus
 * manager's launcher flag spans both halves: raised while the mission is built, lowered when it
 * ends.
 */
#include "game/modes/missions/launch/MissionLaunchHelper.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/missions/launch/MissionLaunchSettings.h"
#include "game/modes/missions/launch/SimpleMission.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/bots/BotGenerator.h"
#include "game/modes/versus/bots/PlayerVsBotManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

KELVO_REGISTER(MissionLaunchHelper);

void MissionLaunchHelper::Construct(Engine::Ref<MissionManager> missionManager, Engine::Ref<HeroManager> heroManager,
                                    Engine::Optional<Engine::Ref<PVP::PlayerVsBotManager>> playerVsBotManager,
                                    Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> playerVsPlayerManager,
                                    Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager) {
    // The mission and hero managers are used without a check, so both must be given. The three
    // versus managers may be null, and each use tests for that.
    m_MissionManager = std::move(missionManager);
    m_HeroManager = std::move(heroManager);
    m_PlayerVsBotManager = std::move(playerVsBotManager.value);
    m_PlayerVsPlayerManager = std::move(playerVsPlayerManager.value);
    m_RoomManager = std::move(roomManager.value);
}

Engine::Task<> MissionLaunchHelper::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &MissionLaunchHelper::OnMissionEnded));
    co_await GameManager::InitAsync();
}

void MissionLaunchHelper::StartMission(Engine::Ref<MissionLaunchSettings> settings, bool /*usePlayerData*/) {
    LaunchAfterAFrame(std::move(settings)).Forget();
}

// The settings come by value, so the coroutine holds its own reference to them across the frame it
// waits.
Engine::Task<> MissionLaunchHelper::LaunchAfterAFrame(Engine::Ref<MissionLaunchSettings> settings) {
    co_await Engine::Wait::NextFrame();
    m_MissionManager->StartMission(CreateMission(*settings).As<IMission>());
}

Engine::Ref<MissionLaunchHelper::SimpleMission> MissionLaunchHelper::CreateMission(
    const MissionLaunchSettings& settings) {
    Engine::Ref<SimpleMission> mission;
    if (settings.isArena) {
        auto arena = Engine::New<SimpleMissionArena>();
        arena->Fill(settings, *m_HeroManager);
        arena->FillArena(settings);
        mission = arena;
    } else if (settings.isTitan) {
        auto titan = Engine::New<SimpleMissionTitan>();
        titan->Fill(settings, *m_HeroManager);
        // This must follow Fill, which copies the settings' whole mix; the single element then
        // replaces that mix. In the other order Fill would bring the mix back.
        titan->SetEnemyProbabilities(settings.element);
        titan->titanRarity(settings.rarity);
        mission = titan;
    } else if (settings.isPVP) {
        mission = CreateVersus(settings);
    } else {
        mission = Engine::New<SimpleMission>();
        mission->Fill(settings, *m_HeroManager);
    }
    // The lookup takes the mission itself, so it comes after the branch has filled in the level
    // and number.
    mission->TakeMetaData(*m_MissionManager->GetMetaData(*mission));
    return mission;
}

Engine::Ref<MissionLaunchHelper::SimpleMission> MissionLaunchHelper::CreateVersus(
    const MissionLaunchSettings& settings) {
    auto versus = Engine::New<SimpleMissionPVP>();
    versus->Fill(settings, *m_HeroManager);
    // Without the versus manager the mission goes back with its squad and difficulty only; it gets
    // no id, no team is set and no bot is assigned.
    if (!m_PlayerVsPlayerManager) return versus;
    versus->id(m_PlayerVsPlayerManager->GetMissionId(versus->levelName(), versus->levelMissionNumber()));
    m_PlayerVsPlayerManager->debug().isRunningFromLauncher = true;
    m_PlayerVsPlayerManager->DebugLoadData();
    // Empty places are skipped, so a leader with only the second wingman makes a team of two.
    std::vector<Engine::Ref<Hero>> team;
    for (const auto& hero : {versus->leader(), versus->wingMan1(), versus->wingMan2()})
        if (hero) team.push_back(hero);
    m_PlayerVsPlayerManager->SetHeroes(std::move(team));
    // A bot of the player's strength takes the other seat, as a search that found nobody would give.
    if (m_PlayerVsBotManager && m_PlayerVsBotManager->botGenerator())
        m_PlayerVsBotManager->botGenerator()->ReadConfigs();
    if (m_RoomManager) {
        m_RoomManager->AssignBot();
        const auto& opponent = m_RoomManager->opponentPlayerProgress();
        if (opponent && opponent->data()) versus->opponentName(opponent->data()->name);
    }
    return versus;
}

void MissionLaunchHelper::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    // Each launcher kind derives from SimpleMission, so this cast lets them all through and leaves
    // other modes' missions to their own handlers.
    if (!ended || !ended->mission.As<SimpleMission>()) return;
    if (ended->mission.As<SimpleMissionPVP>() && m_PlayerVsPlayerManager)
        m_PlayerVsPlayerManager->debug().isRunningFromLauncher = false;
    AnswerForTheServer(ended->mission).Forget();
}

// The mission is held by value because the wait outlasts the handler that passed it. The log line
// reads it before it is moved into the event.
Engine::Task<> MissionLaunchHelper::AnswerForTheServer(Engine::Ref<IMission> mission) {
    co_await Engine::Wait::NextFrame();
    Engine::Log::Info("MissionLaunchHelper The test mission {} ended", mission->levelName());
    eventAggregator().Publish(MissionEndedOnServerEvent::Of(std::move(mission), false, true));
}

}  // namespace Kelvo
