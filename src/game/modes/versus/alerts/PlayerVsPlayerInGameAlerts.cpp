/*
 * Compares the match's state with what was last recorded on each update and raises an alert only
 * on a difference. The mission events open and close the gate for this polling, and the room
 * manager supplies both players' progress.
 */
#include "game/modes/versus/alerts/PlayerVsPlayerInGameAlerts.h"

#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/modes/versus/alerts/InGameAlerts.h"
#include "game/modes/versus/ingame/ClearedCheckpoints.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerInGameAlerts);

void PlayerVsPlayerInGameAlerts::Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                                           Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> inGameManager) {
    // Either manager may be absent: without the room manager `DoUpdate` does nothing, and without
    // the in-game manager a checkpoint alert reports 0 zombies left.
    m_PlayerVsPlayerRoomManager = std::move(roomManager.value);
    m_PlayerVsPlayerInGameManager = std::move(inGameManager.value);
}

Engine::Task<> PlayerVsPlayerInGameAlerts::InitAsync() {
    disposables().Add(
        eventAggregator().Subscribe<MissionStartedEvent>(this, &PlayerVsPlayerInGameAlerts::OnMissionStarted));
    disposables().Add(
        eventAggregator().Subscribe<MissionEndedEvent>(this, &PlayerVsPlayerInGameAlerts::OnMissionEnded));
    co_await GameManager::InitAsync();
}

void PlayerVsPlayerInGameAlerts::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // The cast gives null for any other kind of mission, which keeps the polling off for it.
    m_IsVersus = static_cast<bool>(started->mission.As<PlayerVsPlayerMission>());
    m_Map = started->map;
    m_IsMissionRunning = true;
}

void PlayerVsPlayerInGameAlerts::OnMissionEnded(const Engine::Ref<MissionEndedEvent>&) { m_IsMissionRunning = false; }

void PlayerVsPlayerInGameAlerts::DoUpdate() {
    if (!m_IsVersus || !m_Map || !m_IsMissionRunning || !m_PlayerVsPlayerRoomManager) return;
    // The lead goes first, so when both change in one update its alert is raised before the
    // checkpoint's.
    CheckLead();
    CheckCheckpoints();
}

void PlayerVsPlayerInGameAlerts::CheckLead() {
    const auto& local = m_PlayerVsPlayerRoomManager->localPlayerProgress();
    const auto& opponent = m_PlayerVsPlayerRoomManager->opponentPlayerProgress();
    if (!local || !opponent) return;
    const int32_t mine = local->remainingKills(), theirs = opponent->remainingKills();
    // A tie keeps the leader last told.
    if (mine == theirs) return;
    // Fewer kills remaining means further ahead: with 12 left for the player and 9 for the
    // opponent, the opponent leads. As the stored leader starts as `Nobody`, the first difference
    // counts as a change.
    const WhoIsAhead leader = theirs < mine ? WhoIsAhead::Opponent : WhoIsAhead::Player;
    if (leader == m_WhoIsAhead) return;
    // Stored before the listener check, so a change nobody heard is not announced later to a
    // listener that joins afterwards.
    m_WhoIsAhead = leader;
    if (Alert.Empty()) return;
    if (leader == WhoIsAhead::Opponent)
        Alert.Raise(
            Engine::New<OpponentAhead>(opponent->data() ? opponent->data()->name : std::string()).As<IInGameAlert>());
    else
        Alert.Raise(Engine::New<PlayerAhead>().As<IInGameAlert>());
}

void PlayerVsPlayerInGameAlerts::CheckCheckpoints() {
    const auto& setting = m_Map->missionSetting();
    const int32_t cleared = CountClearedCheckpoints(setting ? setting->checkPoints.get() : nullptr);
    // Only the totals are compared, so going from 1 to 3 between two updates raises one alert, not
    // two.
    if (cleared == m_CurrentCheckPoints) return;
    m_CurrentCheckPoints = cleared;
    if (Alert.Empty()) return;
    const int32_t left = m_PlayerVsPlayerInGameManager ? m_PlayerVsPlayerInGameManager->killsRemaining() : 0;
    Alert.Raise(Engine::New<CheckPointCleared>(left).As<IInGameAlert>());
}

}  // namespace Kelvo::PVP
