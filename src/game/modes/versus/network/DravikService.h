#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/net/realtime/RegionPing.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/consent/GdprConsent.h"

namespace Engine {
class NetworkManager;
class RealtimeTransport;
}  // namespace Engine
namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PlayerManager;

/// The versus match's connection to the realtime service: it measures the pings to the service's regions and keeps
/// those near enough to play in, opens a room as host or joins one as client through the scene's networked-object
/// manager and its realtime transport, reports players who lose or regain their connection, retries a lost
/// connection, and ends the match connection.
class DravikService : public Tarnwick::Core::GameManager, public Tarnwick::Core::IGDPRManager {
public:
    static void Describe(Engine::Type<DravikService>& type) {
        type.Name("Kelvo::DravikService")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<Tarnwick::Core::IGDPRManager>()
            .Field("networkManager", &DravikService::m_NetworkManager);
    }
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule);

    /// How long a host waits for the service to make its room.
    static constexpr double kRoomCreatedSeconds = 15;

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The regions near enough to play in: "eu" at 40 ms until the first measurement.
    const std::vector<Engine::RegionPing>& regions() const { return m_Regions; }
    /// Opens a new room in the region as host; gives its name once the room exists.
    Engine::Task<std::string> ConnectAndCreateRoomAsync(std::string region);
    /// Starts joining the named room as client; done once the client has started, not once it is connected.
    Engine::Task<> JoinRoomAndConnect(std::string roomName, std::string region);
    /// Retries the lost connection once a second until it is back or `Quit` ends the match connection.
    void ReconnectAsync();
    /// Drops the connection as a network error would, so that the reconnection path runs.
    void DisconnectWithError();
    void Quit();
    /// Tells the room how the match ended for the local player; the server pays as the room judged both words.
    void ReportResult(bool won);
    /// Ends once the opponent has told the room its result or left it, the connection is gone, or `seconds` passed.
    Engine::Task<> WaitForOpponentResult(double seconds);
    /// The opponent left the room for good, or stayed away past the reconnect time, since the last connection.
    bool opponentLeft() const { return m_OpponentLeft; }

    void AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;
    void UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) override;

    const Engine::Ref<Engine::NetworkManager>& networkManager() const { return m_NetworkManager; }
    /// The scene's networked-object manager, which the scene links.
    void SetNetworkManager(Engine::Ref<Engine::NetworkManager> manager);
    const Engine::Ref<Engine::RealtimeTransport>& transport() const { return m_Transport; }
    bool isEnabled() const { return m_Enabled; }
    /// The player looks for an opponent: from now on the regions are measured at each player-data load, and at
    /// once the first time. Until then the built-in region stands.
    void WantRegions();

    /// A player, by the networked-object layer's client id, lost the connection (true) or is back (false).
    Engine::Event<uint64_t, bool> PlayerReconnected;

private:
    void OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    Engine::Task<> MeasurePings();
    Engine::Task<> TakeConsentWhenGiven();
    /// Ends a running match connection and waits until the networked layer has stopped.
    Engine::Task<> DisconnectAsync();
    void StartConnection(const std::string& region);
    void ReconnectHandler(int64_t networkId, bool reconnecting);
    Engine::Task<> Reconnect(Engine::CancellationToken token);
    /// The transport's address and the local player's identity, for the next connection, as far as they are known.
    void Identify();

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    Engine::Ref<Engine::NetworkManager> m_NetworkManager;
    Engine::Ref<Engine::RealtimeTransport> m_Transport;
    std::vector<Engine::RegionPing> m_Regions{{"eu", 40}};
    Engine::CancellationSource m_Connection;
    bool m_Enabled = false;
    bool m_RegionsWanted = false;
    bool m_OpponentLeft = false;
};

}  // namespace Kelvo
