#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/inject/Container.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {
class MissionStartedEvent;
}

namespace Kelvo::PVP {

class PlayerLobbyData;
class PlayerVsPlayerInGameManager;
class PlayerVsPlayerRoomManager;

/// The progress of a versus match, for the HUD: both players' share of the required kills, the kills made and
/// still needed, their heroes and names, and whether the counter of enemies left may show. The opponent's values
/// are refreshed by `myProgress` alone, which the HUD reads first in each frame; neither share is clamped, since a
/// received zombie can raise the player's kills left above the total.
class MultiPlayerProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<MultiPlayerProgressReporter>& type) {
        type.Name("Kelvo::PVP::MultiPlayerProgressReporter").Base<MissionProgressReporter>();
    }
    /// The largest count of kills left at which the counter may show.
    static constexpr int32_t REMAINING_KILLS = 15;

    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> playerInGameManager);

    float progress() const override { return m_MyProgress; }
    float myProgress();
    int32_t myKills() const { return m_TotalZombies - myKillsRemaining(); }
    int32_t myKillsRemaining() const;
    std::string myHeroId() const;
    std::string myName() const;
    float opponentProgress() const { return m_OpponentProgress; }
    int32_t opponentKills() const { return m_TotalZombies - m_OpponentKillsRemaining; }
    int32_t opponentKillsRemaining() const { return m_OpponentKillsRemaining; }
    std::string opponentHeroId() const;
    std::string opponentName() const;
    bool remainKillsCounterCanBeShown() const;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    const PlayerLobbyData* LocalData() const;
    const PlayerLobbyData* OpponentData() const;

    Engine::Ref<PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<PlayerVsPlayerInGameManager> m_PlayerInGameManager;
    Engine::Disposable m_MissionStartedEvent;
    int32_t m_TotalZombies = 0;
    int32_t m_OpponentKillsRemaining = 0;
    float m_OpponentProgress = 0;
    float m_MyProgress = 0;
};

}  // namespace Kelvo::PVP
