#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class NetworkManager;
class NetworkObject;
class NetworkVariableBase;

/// A component of a networked object with remote calls and synchronised variables. A server call goes from a
/// client to the host, whose receiver runs it; a client call goes from the host to every client or to chosen
/// ones, the host's own client included. Calls are reliable and ordered, routed by their 32-bit id, and nothing
/// happens while the manager is not listening. A server call that needs ownership is sent only by the owner, and
/// the host checks the sender again.
class NetworkBehaviour : public Component {
public:
    static void Describe(Type<NetworkBehaviour>& type) { type.Name("Engine::NetworkBehaviour").Base<Component>(); }

    /// Whose receivers run a call: the host's, or the clients'.
    enum class CallKind : uint8_t { Server, Client };
    using Receiver = std::function<void(uint64_t sender, std::span<const std::byte> payload)>;

    static constexpr const char* kNotOwner = "Only the owner can invoke a ServerRpc that requires ownership!";

    Ref<NetworkObject> networkObject() const;
    Ref<NetworkManager> networkManager() const;
    bool isSpawned() const;
    bool isOwner() const;
    uint64_t ownerClientId() const;
    bool isServer() const;
    /// The behaviour's place among its object's networked behaviours.
    uint16_t behaviourIndex() const;

    /// The object was spawned on this client, or is removed.
    virtual void OnNetworkSpawn() {}
    virtual void OnNetworkDespawn() {}

protected:
    /// Registers the receiver of a call id.
    void RegisterCall(uint32_t callId, CallKind kind, bool ownerOnly, Receiver receiver);
    /// Registers a synchronised variable; its index follows the order of registration.
    void AddVariable(NetworkVariableBase& variable);
    void CallServer(uint32_t callId, std::span<const std::byte> payload);
    /// To every client, or to those named.
    void CallClients(uint32_t callId, std::span<const std::byte> payload,
                     std::optional<std::vector<uint64_t>> clients = std::nullopt);

private:
    friend class NetworkManager;
    friend class NetworkVariableBase;
    struct Call {
        CallKind kind = CallKind::Server;
        bool ownerOnly = false;
        Receiver receiver;
    };

    std::map<uint32_t, Call> m_Calls;
    std::vector<NetworkVariableBase*> m_Variables;
};

}  // namespace Engine
