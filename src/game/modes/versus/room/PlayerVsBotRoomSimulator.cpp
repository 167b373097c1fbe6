/*
 * Plays the part of a dropped and restored connection in a match against a bot, driven by the
 * application's pause events. Simulation is switched on by the start of a versus mission whose
 * room is local. From then on each pause or return runs Simulate, which edits a copy of the local
 * player's reconnect state and writes it back to the room's player.
 */
#include "game/modes/versus/room/PlayerVsBotRoomSimulator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsBotRoomSimulator);

void PlayerVsBotRoomSimulator::Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                                         Engine::Optional<Engine::Ref<MissionManager>> missionManager) {
    m_RoomManager = std::move(roomManager.value);
    m_MissionManager = std::move(missionManager.value);
}

Engine::Task<> PlayerVsBotRoomSimulator::InitAsync() {
    const auto mission = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    // For other missions nothing is subscribed, so m_Simulating stays false and pauses have no
    // effect.
    if (mission.As<PlayerVsPlayerMission>())
        disposables().Add(
            eventAggregator().Subscribe<MissionStartedEvent>(this, &PlayerVsBotRoomSimulator::OnMissionStarted));
    co_await GameManager::InitAsync();
}

void PlayerVsBotRoomSimulator::OnMissionStarted(const Engine::Ref<MissionStartedEvent>&) {
    if (m_RoomManager && m_RoomManager->isLocal()) m_Simulating = true;
}

void PlayerVsBotRoomSimulator::OnApplicationPause(bool paused) { Simulate(paused).Forget(); }

// The generator is held by raw pointer, so one that was set must outlive its use here.
Engine::Random& PlayerVsBotRoomSimulator::random() const { return m_Random ? *m_Random : Engine::Random::Shared(); }

Engine::Task<> PlayerVsBotRoomSimulator::Simulate(bool paused) {
    if (!m_Simulating || !m_RoomManager || !m_RoomManager->localPlayerProgress()) co_return;
    ReconnectState state = m_RoomManager->localPlayerProgress()->reconnectState();
    if (!paused) co_await Engine::Wait::RealSeconds(random().Range(kShortestReturn, kLongestReturn));
    // A return without a drop seen before it, or a second drop, changes nothing.
    if (state.isReconnecting == paused) co_return;
    const double now = Engine::Time::realtimeSinceStartup();
    if (paused) {
        ++state.reconnectCount;
        state.disconnectTime = now;
    } else {
        // The drawn delay counts as time away: sent away at 100 s and back at 110 s with a 3 s
        // draw, now is about 113 and 13 s are added.
        state.accumulatedDiscTime += now - state.disconnectTime;
    }
    state.isReconnecting = paused;
    Engine::Log::Info("#PVP# [Bot] the game was {}: the local player {}", paused ? "sent away" : "brought back",
                      paused ? "drops" : "is back");
    const auto local = m_RoomManager->localPlayerProgress();
    if (local) local->SetReconnectState(state);
}

}  // namespace Kelvo::PVP
