/*
 * Gives a component its view of the network through its `NetworkObject`, and hands outgoing calls
 * to the manager. Spawn state and ownership are not stored here: each query looks the object up
 * again and answers false, zero or null without one. Receivers and variables are registered in two
 * tables that the manager reads when messages arrive.
 */
#include "engine/net/objects/NetworkBehaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/objects/NetworkObject.h"
#include "engine/net/objects/NetworkVariable.h"

namespace Engine {

KELVO_REGISTER(NetworkBehaviour);

Ref<NetworkObject> NetworkBehaviour::networkObject() const { return GetComponent<NetworkObject>(); }

Ref<NetworkManager> NetworkBehaviour::networkManager() const {
    const auto object = networkObject();
    return object ? object->manager() : Ref<NetworkManager>();
}

bool NetworkBehaviour::isSpawned() const {
    const auto object = networkObject();
    return object && object->isSpawned();
}

bool NetworkBehaviour::isOwner() const {
    const auto object = networkObject();
    return object && object->isOwner();
}

uint64_t NetworkBehaviour::ownerClientId() const {
    const auto object = networkObject();
    return object ? object->ownerClientId() : 0;
}

bool NetworkBehaviour::isServer() const {
    const auto manager = networkManager();
    return manager && manager->isServer();
}

// Messages name a behaviour by this index, so host and clients must list an object's behaviours in
// the same order.
uint16_t NetworkBehaviour::behaviourIndex() const {
    const auto object = networkObject();
    if (!object) return 0;
    const auto behaviours = object->behaviours();
    const auto found =
        std::ranges::find_if(behaviours, [&](const Ref<NetworkBehaviour>& each) { return each.get() == this; });
    return static_cast<uint16_t>(found - behaviours.begin());
}

void NetworkBehaviour::RegisterCall(uint32_t callId, CallKind kind, bool ownerOnly, Receiver receiver) {
    // Registering an id again replaces its earlier receiver.
    m_Calls[callId] = Call{kind, ownerOnly, std::move(receiver)};
}

// Keeps a bare pointer, so the variable must live as long as the table is used. The first variable
// gets index 0; host and clients must register in the same order.
void NetworkBehaviour::AddVariable(NetworkVariableBase& variable) {
    variable.m_Owner = this;
    variable.m_Index = static_cast<uint16_t>(m_Variables.size());
    m_Variables.push_back(&variable);
}

void NetworkBehaviour::CallServer(uint32_t callId, std::span<const std::byte> payload) {
    const auto manager = networkManager();
    if (!manager || !manager->isListening()) return;
    const auto call = m_Calls.find(callId);
    // An id not registered here passes this check and is dropped where the call is received.
    if (call != m_Calls.end() && call->second.ownerOnly && !isOwner()) {
        Log::Error("{}", kNotOwner);
        return;
    }
    manager->SendCall(*this, callId, payload, true, std::nullopt);
}

void NetworkBehaviour::CallClients(uint32_t callId, std::span<const std::byte> payload,
                                   std::optional<std::vector<uint64_t>> clients) {
    const auto manager = networkManager();
    if (!manager || !manager->isListening()) return;
    // No list means every connected client; an empty list reaches nobody.
    manager->SendCall(*this, callId, payload, false, std::move(clients));
}

}  // namespace Engine
