#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {
class Map;
class MissionEndedEvent;
class MissionStartedEvent;
}  // namespace Kelvo

namespace Kelvo::PVP {

class IInGameAlert;
class PlayerVsPlayerInGameManager;
class PlayerVsPlayerRoomManager;

/// Watches a running versus match and tells the HUD's banner who has taken the lead, and how many zombies are left
/// each time the player clears a checkpoint. A tie keeps the last leader; nothing is forgotten within a scene.
class PlayerVsPlayerInGameAlerts : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerInGameAlerts>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerInGameAlerts").Base<Tarnwick::Core::GameManager>();
    }
    enum class WhoIsAhead { Player = 0, Nobody = 1, Opponent = 2 };

    void Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> inGameManager);
    Engine::Task<> InitAsync() override;
    void DoUpdate() override;

    WhoIsAhead whoIsAhead() const { return m_WhoIsAhead; }

    /// Raised with each new alert; no alert is made while nobody listens.
    Engine::Event<const Engine::Ref<IInGameAlert>&> Alert;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void CheckLead();
    void CheckCheckpoints();

    Engine::Ref<PlayerVsPlayerRoomManager> m_PlayerVsPlayerRoomManager;
    Engine::Ref<PlayerVsPlayerInGameManager> m_PlayerVsPlayerInGameManager;
    Engine::Ref<Map> m_Map;
    WhoIsAhead m_WhoIsAhead = WhoIsAhead::Nobody;
    int32_t m_CurrentCheckPoints = 0;
    bool m_IsVersus = false;
    bool m_IsMissionRunning = false;
};

}  // namespace Kelvo::PVP
