#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {
class BeforeMissionEndedEvent;
class DisconnectedOverlay;
class MissionManager;
}  // namespace Kelvo

namespace Kelvo::PVP {

class INetworkedPlayer;
class PlayerVsPlayerInGameManager;
class PlayerVsPlayerManager;
class PlayerVsPlayerRoomManager;
class ReconnectStats;

/// Follows the players of a versus match who lose the connection (against a bot, this device sent away): the
/// match stands still while anybody is away, the games show who is away and how long is left, and a player who
/// has dropped too often or been away too long in all gives up. Outside a versus match it does nothing.
class PlayerVsPlayerInGameReconnectManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerInGameReconnectManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerInGameReconnectManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerManager>> versus,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> inGameManager,
                   Engine::Optional<Engine::Ref<DisconnectedOverlay>> overlay,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    bool isReconnecting() const { return m_IsReconnecting; }
    const Engine::Ref<ReconnectStats>& reconnectingStats() const { return m_Stats; }

private:
    void Handle(INetworkedPlayer& player);
    void SetReconnecting(bool reconnecting);
    void Forfeit(INetworkedPlayer& player, const char* why);
    void ShowOverlay();
    void OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>& ended);
    void Unsubscribe();

    Engine::Ref<PlayerVsPlayerRoomManager> m_RoomManager;
    Engine::Ref<PlayerVsPlayerManager> m_Versus;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<PlayerVsPlayerInGameManager> m_InGameManager;
    Engine::Ref<DisconnectedOverlay> m_Overlay;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<ReconnectStats> m_Stats;
    Engine::Ref<INetworkedPlayer> m_Players[2];
    bool m_IsReconnecting = false;
};

}  // namespace Kelvo::PVP
