/*
 * Turns the kills left to both players of a versus match into progress shares and supplies their
 * names and heroes. Injection resets the counts and waits for one mission start, which supplies
 * the total that the shares are divided by. After that the reads drive everything: `myProgress`
 * also refreshes the opponent's share and remaining count, so whatever else uses those values sees
 * them as of its last call.
 */
#include "game/modes/versus/progress/MultiPlayerProgressReporter.h"

#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiPlayerProgressReporter);

void MultiPlayerProgressReporter::Construct(
    Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
    Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
    Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> playerInGameManager) {
    m_RoomManager = std::move(roomManager.value);
    m_PlayerInGameManager = std::move(playerInGameManager.value);
    // The mode's asset outlives a match: each injection starts from nothing taken.
    m_MissionStartedEvent.Dispose();
    m_TotalZombies = m_OpponentKillsRemaining = 0;
    m_OpponentProgress = m_MyProgress = 0;
    // Subscribed after the reset, so a start that arrives cannot be wiped by it.
    m_MissionStartedEvent =
        eventAggregator->Subscribe<MissionStartedEvent>(this, &MultiPlayerProgressReporter::OnMissionStarted);
}

void MultiPlayerProgressReporter::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // One start is enough for each injection; later ones leave the total alone.
    m_MissionStartedEvent.Dispose();
    const auto setting = started->map ? started->map->missionSetting() : nullptr;
    const auto requirement = setting ? setting->GetComponent<KillCountRequirement>() : nullptr;
    // A mission without a kill requirement gives 0, which `myProgress` treats as no progress to
    // show.
    m_TotalZombies = requirement ? requirement->requiredKills : 0;
}

float MultiPlayerProgressReporter::myProgress() {
    // Guards the division below. The opponent's remaining count is not refreshed on this path.
    if (m_TotalZombies == 0) {
        m_OpponentProgress = 0;
        return m_MyProgress = 0;
    }
    // Converted to float so the division keeps its fraction: with 50 in total and 20 left, 30 / 50
    // gives 0.6 instead of 0.
    const auto total = static_cast<float>(m_TotalZombies);
    // The opponent's share comes from the count taken at the read before.
    m_OpponentProgress = static_cast<float>(m_TotalZombies - m_OpponentKillsRemaining) / total;
    if (m_RoomManager && m_RoomManager->opponentPlayerProgress())
        m_OpponentKillsRemaining = m_RoomManager->opponentPlayerProgress()->remainingKills();
    return m_MyProgress = static_cast<float>(m_TotalZombies - myKillsRemaining()) / total;
}

// No in-game manager counts as nothing left to kill.
int32_t MultiPlayerProgressReporter::myKillsRemaining() const {
    return m_PlayerInGameManager ? m_PlayerInGameManager->killsRemaining() : 0;
}

bool MultiPlayerProgressReporter::remainKillsCounterCanBeShown() const {
    // Both ends are included, and 0 is left out so that a finished player does not keep the
    // counter up.
    const auto close = [](int32_t left) { return left >= 1 && left <= REMAINING_KILLS; };
    return close(myKillsRemaining()) || close(m_OpponentKillsRemaining);
}

// Null when the room, the player or its profile is absent. The pointer does not own the data, so
// use it at once and do not store it.
const PlayerLobbyData* MultiPlayerProgressReporter::LocalData() const {
    const auto& player = m_RoomManager ? m_RoomManager->localPlayerProgress() : nullptr;
    return player ? player->data().get() : nullptr;
}

const PlayerLobbyData* MultiPlayerProgressReporter::OpponentData() const {
    const auto& player = m_RoomManager ? m_RoomManager->opponentPlayerProgress() : nullptr;
    return player ? player->data().get() : nullptr;
}

// This getter and the three below fall back to empty text when there is no profile.
std::string MultiPlayerProgressReporter::myHeroId() const { return LocalData() ? LocalData()->heroId : ""; }
std::string MultiPlayerProgressReporter::myName() const { return LocalData() ? LocalData()->name : ""; }
std::string MultiPlayerProgressReporter::opponentHeroId() const { return OpponentData() ? OpponentData()->heroId : ""; }
std::string MultiPlayerProgressReporter::opponentName() const { return OpponentData() ? OpponentData()->name : ""; }

}  // namespace Kelvo::PVP
