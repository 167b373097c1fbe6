#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {

class INetworkPrefabInstanceHandler;
class NetworkBehaviour;
class NetworkObject;
class NetworkVariableBase;
class RealtimeTransport;
struct NetworkMessage;

/// The networked objects of a session between a host and its clients, over a realtime transport. The host
/// spawns objects with an owner and tells every client, whose copies come from the template handler table; it
/// writes the synchronised variables; calls go between the clients as `NetworkBehaviour` describes. Without a
/// session the manager only numbers and lists its objects, as a match against a bot needs.
class NetworkManager : public Component {
public:
    static void Describe(Type<NetworkManager>& type) { type.Name("Engine::NetworkManager").Base<Component>(); }

    NetworkManager();
    ~NetworkManager() override;

    /// The host's client id.
    static constexpr uint64_t kServerClientId = 0;
    static constexpr double kDefaultClientTimeout = 10;

    void SetTransport(Ref<RealtimeTransport> transport);
    const Ref<RealtimeTransport>& transport() const { return m_Transport; }
    /// What a client sends the host when it asks to be let in, and how long it waits to be.
    void SetConnectionPayload(std::vector<std::byte> payload) { m_ConnectionPayload = std::move(payload); }
    void SetClientConnectionTimeout(double seconds) { m_ClientTimeout = seconds; }

    /// Starts a session through the transport; false when one runs or there is no transport.
    bool StartHost();
    bool StartClient();
    /// Ends the session: every spawned object is removed, and with `discardMessageQueue` what waits to go out is
    /// dropped. The manager reports it is shutting down until the next frame.
    void Shutdown(bool discardMessageQueue = true);

    bool isServer() const { return m_Running && m_Host; }
    bool isClient() const { return m_Running; }
    bool isHost() const { return isServer(); }
    /// Calls and variables move only while this holds.
    bool isListening() const { return m_Running; }
    bool isShuttingDown() const { return m_ShuttingDown; }
    /// Whether the local client has been let in (the host at once).
    bool isConnectedClient() const { return m_Running && m_LetIn; }
    uint64_t localClientId() const;
    /// The client id of a transport's network id; -1 is the local client.
    uint64_t ClientIdOf(int64_t transportId) const;
    /// The clients the host has let in, itself first; on a client, itself and the host.
    std::vector<uint64_t> connectedClientIds() const;
    /// The room's shared clock, in seconds.
    double serverTime() const;

    /// Numbers the object and lists it, owned by the local client; an object spawned before keeps its id.
    void Spawn(NetworkObject& object);
    /// On the host: spawns the object for `owner` on every client, bound to no scene. Elsewhere refused.
    bool SpawnWithOwnership(NetworkObject& object, uint64_t owner);
    /// Takes the object off the list, on every client when this is the host; its id goes back to 0.
    void Despawn(NetworkObject& object);
    /// The live spawned objects, in spawn order.
    std::vector<Ref<NetworkObject>> spawned() const;
    Ref<NetworkObject> Find(uint64_t objectId) const;

    /// The template handler table: the handler makes a client's copies of objects of that template key.
    void AddPrefabHandler(const std::string& templateKey, INetworkPrefabInstanceHandler* handler);
    void RemovePrefabHandler(const std::string& templateKey);

    /// A client was let in, or is gone (on a client also its own id, when it is in or out).
    Event<uint64_t> ClientConnected;
    Event<uint64_t> ClientDisconnected;

private:
    friend class NetworkBehaviour;
    friend class NetworkVariableBase;

    void SendCall(NetworkBehaviour& behaviour, uint32_t callId, std::span<const std::byte> payload, bool toServer,
                  std::optional<std::vector<uint64_t>> clients);
    void SendVariable(NetworkBehaviour& behaviour, const NetworkVariableBase& variable);
    void Receive(uint64_t sender, std::span<const std::byte> bytes);
    void Handle(uint64_t sender, const NetworkMessage& message);
    void ReceiveCall(uint64_t sender, const NetworkMessage& message);
    void SpawnCopy(const NetworkMessage& message);
    void Remove(NetworkObject& object, bool tell);
    void LetIn(uint64_t client);
    void SendState(uint64_t client, bool withSpawns);
    void PeerGone(uint64_t client);
    void Subscribe();
    void Unsubscribe();
    void Register(NetworkObject& object, uint32_t id, uint64_t owner);
    void Post(const std::vector<uint64_t>& clients, const NetworkMessage& message);
    Task<> WaitToBeLetIn(uint64_t session);
    Task<> EndShutdown();

    Ref<RealtimeTransport> m_Transport;
    std::vector<Weak<NetworkObject>> m_Spawned;
    std::map<std::string, INetworkPrefabInstanceHandler*> m_Handlers;
    /// The objects a handler made, to hand back to it.
    std::map<uint32_t, INetworkPrefabInstanceHandler*> m_MadeBy;
    std::vector<uint64_t> m_Clients;
    std::vector<std::byte> m_ConnectionPayload;
    double m_ClientTimeout = kDefaultClientTimeout;
    uint32_t m_LastId = 0;
    uint64_t m_Session = 0;
    bool m_Running = false;
    bool m_Host = false;
    bool m_LetIn = false;
    bool m_ShuttingDown = false;
};

}  // namespace Engine
