/*
 * Runs a session of networked objects over a `RealtimeTransport`, as host or as client. A client
 * says Hello once connected; the host answers with its spawned objects, their variables and then
 * Welcome. After that the host sends spawns, despawns, variable values and client calls, and
 * clients send server calls. `Receive` parses the bytes and `Handle` acts only on kinds that may
 * come from that side. Messages find their object through `m_Spawned`, and `m_Session` changes at
 * each start and shutdown so that a waiting routine can tell its session is over.
 */
#include "engine/net/objects/NetworkManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/objects/NetworkBehaviour.h"
#include "engine/net/objects/NetworkMessage.h"
#include "engine/net/objects/NetworkObject.h"
#include "engine/net/objects/NetworkPrefabInstanceHandler.h"
#include "engine/net/objects/NetworkVariable.h"
#include "engine/net/realtime/RealtimeTransport.h"
#include "engine/net/wire/WireReader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"

namespace Engine {

KELVO_REGISTER(NetworkManager);

NetworkManager::NetworkManager() = default;

// The transport's callbacks capture this manager, so they must be gone before it is.
NetworkManager::~NetworkManager() { Unsubscribe(); }

void NetworkManager::SetTransport(Ref<RealtimeTransport> transport) {
    // Has to run while `m_Transport` is still the old one. The new transport gets its callbacks at
    // the next start.
    Unsubscribe();
    m_Transport = std::move(transport);
}

bool NetworkManager::StartHost() {
    // A start while running, or without a transport, changes nothing.
    if (m_Running || !m_Transport) return false;
    m_Host = true;
    m_Running = true;
    m_LetIn = true;
    // The host is its own first client and counts as let in at once, without a Hello.
    m_Clients = {kServerClientId};
    ++m_Session;
    // Subscribing comes before the transport starts, so that an event raised during the start is
    // not missed.
    Subscribe();
    m_Transport->StartHost();
    ClientConnected.Raise(kServerClientId);
    return true;
}

bool NetworkManager::StartClient() {
    if (m_Running || !m_Transport) return false;
    m_Host = false;
    m_Running = true;
    m_LetIn = false;
    m_Clients.clear();
    ++m_Session;
    Subscribe();
    m_Transport->StartClient();
    // Takes the number already raised above, so the wait belongs to this session.
    StartRoutine(WaitToBeLetIn(m_Session));
    return true;
}

Task<> NetworkManager::WaitToBeLetIn(uint64_t session) {
    co_await Wait::RealSeconds(m_ClientTimeout);
    // If this wait began in session 5, a shutdown makes it 6 and a new start 7; the old wait then
    // finds 7 and ends without touching the new session.
    if (session != m_Session || !m_Running || m_LetIn) co_return;
    Log::Warning("#Net# the host did not let this client in within {} s", m_ClientTimeout);
    // The id comes from the transport, so it is read before `Shutdown` stops that.
    const uint64_t local = localClientId();
    Shutdown(true);
    ClientDisconnected.Raise(local);
}

void NetworkManager::Shutdown(bool discardMessageQueue) {
    if (!m_Running) return;
    m_ShuttingDown = true;
    // `m_Running` is still true here, so `Remove` calls `OnNetworkDespawn`. The loop runs over a
    // copy of the list because `Remove` erases from `m_Spawned`; no Despawn messages are sent.
    for (const Ref<NetworkObject>& object : spawned()) Remove(*object, false);
    if (m_Transport) {
        if (discardMessageQueue) m_Transport->ClearQueue();
        m_Transport->Shutdown();
    }
    Unsubscribe();
    m_Running = false;
    m_LetIn = false;
    m_Clients.clear();
    // Ends a `WaitToBeLetIn` that is still waiting.
    ++m_Session;
    // The flag is cleared by a routine, or right here when the component is not active to run one.
    if (isActiveAndEnabled())
        StartRoutine(EndShutdown());
    else
        m_ShuttingDown = false;
}

// Holds the shutting-down flag until the next frame, so that code running later in the same frame
// still sees it.
Task<> NetworkManager::EndShutdown() {
    co_await Wait::NextFrame();
    m_ShuttingDown = false;
}

uint64_t NetworkManager::localClientId() const {
    if (m_Host || !m_Transport) return kServerClientId;
    return m_Transport->localClientId();
}

// A negative transport id stands for this side itself: -1 gives the local id, 7 stays 7.
uint64_t NetworkManager::ClientIdOf(int64_t transportId) const {
    return transportId < 0 ? localClientId() : static_cast<uint64_t>(transportId);
}

std::vector<uint64_t> NetworkManager::connectedClientIds() const {
    return m_Running ? m_Clients : std::vector<uint64_t>{};
}

double NetworkManager::serverTime() const { return m_Transport ? m_Transport->serverTime() : 0; }

void NetworkManager::Subscribe() {
    // Removing the old handlers first keeps a repeated subscription from delivering each event
    // twice.
    Unsubscribe();
    RealtimeTransport& transport = *m_Transport;
    transport.DataReceived.Add(this, [this](uint64_t from, std::span<const std::byte> bytes) { Receive(from, bytes); });
    transport.Connected.Add(this, [this] {
        // A connection raised again after the client was let in sends no second Hello.
        if (m_Host || m_LetIn) return;
        NetworkMessage hello;
        hello.kind = NetworkMessage::Kind::Hello;
        hello.payload = m_ConnectionPayload;
        Post({kServerClientId}, hello);
    });
    transport.PeerDisconnected.Add(this, [this](uint64_t client) { PeerGone(client); });
    // Only variable values are sent again, without spawns; a negative id is this side's own
    // connection and is ignored.
    transport.Reconnecting.Add(this, [this](int64_t id, bool away) {
        // A client back on the host's side hears what changed while it was away.
        if (m_Host && id >= 0 && !away) SendState(static_cast<uint64_t>(id), false);
    });
}

// Handlers are keyed by this manager, so those that others added to the transport stay.
void NetworkManager::Unsubscribe() {
    if (!m_Transport) return;
    m_Transport->DataReceived.RemoveAll(this);
    m_Transport->Connected.RemoveAll(this);
    m_Transport->PeerDisconnected.RemoveAll(this);
    m_Transport->Reconnecting.RemoveAll(this);
}

void NetworkManager::Post(const std::vector<uint64_t>& clients, const NetworkMessage& message) {
    if (!m_Transport || clients.empty()) return;
    // The message is written once and the same bytes go to all recipients.
    const std::vector<std::byte> bytes = message.Write();
    m_Transport->Send(clients, bytes);
}

// A malformed message costs only itself: the session goes on. After a shutdown, late messages are
// ignored.
void NetworkManager::Receive(uint64_t sender, std::span<const std::byte> bytes) {
    if (!m_Running) return;
    try {
        Handle(sender, NetworkMessage::Read(bytes));
    } catch (const WireError& error) {
        Log::Warning("#Net# a message of client {} was dropped: {}", sender, error.what());
    }
}

void NetworkManager::Handle(uint64_t sender, const NetworkMessage& message) {
    using Kind = NetworkMessage::Kind;
    // Only the host spawns, writes variables and lets clients in; a client hears those from the host alone.
    const bool fromHost = !m_Host && sender == kServerClientId;
    // Calls are the one kind not filtered by sender here, because their direction depends on how
    // the receiver was registered; `ReceiveCall` checks it.
    switch (message.kind) {
        case Kind::Hello:
            if (m_Host) LetIn(sender);
            break;
        case Kind::Welcome:
            // A repeated Welcome is ignored, so `ClientConnected` is raised once per session here.
            if (fromHost && !m_LetIn) {
                m_LetIn = true;
                // A client lists just the host and itself; it is not told about the others.
                m_Clients = {kServerClientId, localClientId()};
                ClientConnected.Raise(localClientId());
            }
            break;
        case Kind::Spawn:
            if (fromHost) SpawnCopy(message);
            break;
        case Kind::Despawn:
            if (fromHost)
                if (auto object = Find(message.objectId)) Remove(*object, false);
            break;
        case Kind::Variable:
            if (fromHost)
                if (auto object = Find(message.objectId)) {
                    // Both indices come from the message, so each is checked against its list
                    // before use.
                    const auto behaviours = object->behaviours();
                    if (message.behaviourIndex < behaviours.size()) {
                        auto& variables = behaviours[message.behaviourIndex]->m_Variables;
                        if (message.variableIndex < variables.size())
                            variables[message.variableIndex]->Receive(message.value);
                    }
                }
            break;
        case Kind::Call:
            ReceiveCall(sender, message);
            break;
    }
}

// The state goes out before Welcome, so the objects precede the client's `ClientConnected`. A
// repeated Hello adds no second entry but sends everything again.
void NetworkManager::LetIn(uint64_t client) {
    if (std::ranges::find(m_Clients, client) == m_Clients.end()) m_Clients.push_back(client);
    SendState(client, true);
    NetworkMessage welcome;
    welcome.kind = NetworkMessage::Kind::Welcome;
    Post({client}, welcome);
    ClientConnected.Raise(client);
}

// Each object's Spawn precedes its variables, because the client looks the object up by id for
// every value. Two objects with three variables each make 8 messages with spawns and 6 without.
void NetworkManager::SendState(uint64_t client, bool withSpawns) {
    for (const Ref<NetworkObject>& object : spawned()) {
        if (withSpawns) {
            NetworkMessage spawn;
            spawn.kind = NetworkMessage::Kind::Spawn;
            spawn.objectId = object->networkId();
            spawn.owner = object->ownerClientId();
            spawn.templateKey = object->templateKey();
            spawn.position = object->transform().position();
            spawn.rotation = object->transform().rotation();
            Post({client}, spawn);
        }
        for (const Ref<NetworkBehaviour>& behaviour : object->behaviours())
            for (const NetworkVariableBase* variable : behaviour->m_Variables) {
                NetworkMessage update;
                update.kind = NetworkMessage::Kind::Variable;
                update.objectId = object->networkId();
                update.behaviourIndex = behaviour->behaviourIndex();
                update.variableIndex = variable->m_Index;
                update.value = variable->raw();
                Post({client}, update);
            }
    }
}

void NetworkManager::PeerGone(uint64_t client) {
    if (!m_Host && client == kServerClientId) {
        // The host left: the session is over for this client.
        const uint64_t local = localClientId();
        // `ClientDisconnected` is raised after the shutdown, so its listeners find the session
        // already ended.
        Shutdown(true);
        ClientDisconnected.Raise(local);
        return;
    }
    std::erase(m_Clients, client);
    ClientDisconnected.Raise(client);
}

// Finds the receiver by object, behaviour index and call id. A call that matches nothing is
// dropped silently, as its object may already be gone.
void NetworkManager::ReceiveCall(uint64_t sender, const NetworkMessage& message) {
    const auto object = Find(message.objectId);
    if (!object) return;
    const auto behaviours = object->behaviours();
    if (message.behaviourIndex >= behaviours.size()) return;
    const Ref<NetworkBehaviour>& behaviour = behaviours[message.behaviourIndex];
    const auto call = behaviour->m_Calls.find(message.callId);
    if (call == behaviour->m_Calls.end()) return;
    // A server call runs on the host alone; a client call comes from the host alone.
    const bool serverCall = call->second.kind == NetworkBehaviour::CallKind::Server;
    // One comparison covers both sides: the host goes on only with server calls, a client only
    // with client calls.
    if (serverCall != m_Host) return;
    if (!serverCall && sender != kServerClientId) return;
    // The sender is the id the transport gave, not a value from the message, and it is compared
    // with the host's own record of the owner.
    if (serverCall && call->second.ownerOnly && sender != object->ownerClientId()) {
        Log::Error("{}", NetworkBehaviour::kNotOwner);
        return;
    }
    // Runs a copy, so that a receiver which replaces or removes its own registration does not
    // destroy the function being executed.
    const NetworkBehaviour::Receiver receiver = call->second.receiver;
    receiver(sender, message.payload);
}

void NetworkManager::SendCall(NetworkBehaviour& behaviour, uint32_t callId, std::span<const std::byte> payload,
                              bool toServer, std::optional<std::vector<uint64_t>> clients) {
    if (!m_Running) return;
    const auto object = behaviour.networkObject();
    if (!object || !object->isSpawned()) return;
    NetworkMessage message;
    message.kind = NetworkMessage::Kind::Call;
    message.objectId = object->networkId();
    message.behaviourIndex = behaviour.behaviourIndex();
    message.callId = callId;
    message.payload.assign(payload.begin(), payload.end());
    if (toServer) {
        // The host's own server call skips the transport but passes the same checks, with the host
        // as sender.
        if (m_Host) return ReceiveCall(kServerClientId, message);
        return Post({kServerClientId}, message);
    }
    // A client call has effect only when the host makes it.
    if (!m_Host) return;
    const std::vector<uint64_t> targets = clients ? *clients : m_Clients;
    std::vector<uint64_t> others;
    bool local = false;
    // With the host, 1 and 2 connected, a call for the host, 2 and 5 is posted to 2, runs locally,
    // and skips 5.
    for (const uint64_t client : targets) {
        if (client == kServerClientId)
            local = true;
        else if (std::ranges::find(m_Clients, client) != m_Clients.end())
            others.push_back(client);
    }
    // Posting comes before the local receiver runs, so calls which that receiver makes follow this
    // one.
    Post(others, message);
    if (!local) return;
    // The receiver is looked up here because `ReceiveCall` refuses client calls on the host.
    const auto call = behaviour.m_Calls.find(callId);
    if (call == behaviour.m_Calls.end() || call->second.kind != NetworkBehaviour::CallKind::Client) return;
    const NetworkBehaviour::Receiver receiver = call->second.receiver;
    receiver(kServerClientId, message.payload);
}

// Does nothing on a client or for an object not yet spawned: clients take values from the host
// alone and find the object by its network id.
void NetworkManager::SendVariable(NetworkBehaviour& behaviour, const NetworkVariableBase& variable) {
    if (!m_Running || !m_Host) return;
    const auto object = behaviour.networkObject();
    if (!object || !object->isSpawned()) return;
    NetworkMessage update;
    update.kind = NetworkMessage::Kind::Variable;
    update.objectId = object->networkId();
    update.behaviourIndex = behaviour.behaviourIndex();
    update.variableIndex = variable.m_Index;
    update.value = variable.raw();
    std::vector<uint64_t> others;
    for (const uint64_t client : m_Clients)
        if (client != kServerClientId) others.push_back(client);
    Post(others, update);
}

// Gives the object its identity and lists it for `Find`. The list holds weak references, so being
// spawned does not keep an object alive.
void NetworkManager::Register(NetworkObject& object, uint32_t id, uint64_t owner) {
    object.m_NetworkId = id;
    object.m_Owner = owner;
    object.m_Manager = Weak<NetworkManager>(this);
    m_Spawned.emplace_back(&object);
}

// Registers on this side only, owned by the local client: no message is sent and `OnNetworkSpawn`
// is not called.
void NetworkManager::Spawn(NetworkObject& object) {
    if (object.isSpawned()) return;
    Register(object, ++m_LastId, localClientId());
}

bool NetworkManager::SpawnWithOwnership(NetworkObject& object, uint64_t owner) {
    if (!m_Running || !m_Host) {
        Log::Error("#Net# only a running host spawns networked objects");
        return false;
    }
    // An object already spawned counts as success and keeps its present owner.
    if (object.isSpawned()) return true;
    Register(object, ++m_LastId, owner);
    // A match's objects outlive the scene that was loaded when they came.
    SceneManager::DontDestroyOnLoad(object.gameObject());
    NetworkMessage spawn;
    spawn.kind = NetworkMessage::Kind::Spawn;
    spawn.objectId = object.networkId();
    spawn.owner = owner;
    spawn.templateKey = object.templateKey();
    spawn.position = object.transform().position();
    spawn.rotation = object.transform().rotation();
    std::vector<uint64_t> others;
    for (const uint64_t client : m_Clients)
        if (client != kServerClientId) others.push_back(client);
    Post(others, spawn);
    // Runs after the Spawn message is posted, so that calls and values sent from `OnNetworkSpawn`
    // reach clients that already have the object.
    for (const Ref<NetworkBehaviour>& behaviour : object.behaviours()) behaviour->OnNetworkSpawn();
    return true;
}

void NetworkManager::SpawnCopy(const NetworkMessage& message) {
    // A host may send its state again, so an id already known here makes no second object.
    if (Find(message.objectId)) return;
    const auto handler = m_Handlers.find(message.templateKey);
    if (handler == m_Handlers.end()) {
        Log::Error("#Net# no handler makes objects of the template \"{}\"", message.templateKey);
        return;
    }
    const Ref<NetworkObject> object = handler->second->Instantiate(message.owner, message.position, message.rotation);
    if (!object) return;
    // The copy takes the host's id, so that later messages find it.
    Register(*object, static_cast<uint32_t>(message.objectId), message.owner);
    // The maker is remembered per object, so the same handler destroys it even after
    // `RemovePrefabHandler`.
    m_MadeBy[object->networkId()] = handler->second;
    SceneManager::DontDestroyOnLoad(object->gameObject());
    // Registration is complete by now, so the behaviours can ask for their manager and owner.
    for (const Ref<NetworkBehaviour>& behaviour : object->behaviours()) behaviour->OnNetworkSpawn();
}

// Only a running host tells the others; elsewhere just the local object is removed.
void NetworkManager::Despawn(NetworkObject& object) { Remove(object, m_Running && m_Host); }

void NetworkManager::Remove(NetworkObject& object, bool tell) {
    const uint32_t id = object.networkId();
    // Id 0 marks an object that is not registered, which makes a second removal harmless.
    if (id == 0) return;
    if (tell) {
        NetworkMessage despawn;
        despawn.kind = NetworkMessage::Kind::Despawn;
        despawn.objectId = id;
        std::vector<uint64_t> others;
        for (const uint64_t client : m_Clients)
            if (client != kServerClientId) others.push_back(client);
        Post(others, despawn);
    }
    // Entries whose object has already died are dropped along the way.
    std::erase_if(m_Spawned, [&](const Weak<NetworkObject>& each) {
        auto live = each.Lock();
        return !live || live.get() == &object;
    });
    // Called while the id and manager are still set, so the behaviours can use them one last time.
    if (m_Running)
        for (const Ref<NetworkBehaviour>& behaviour : object.behaviours()) behaviour->OnNetworkDespawn();
    object.m_NetworkId = 0;
    object.m_Manager = {};
    const auto made = m_MadeBy.find(id);
    // An object no handler made is only unregistered; destroying it is left to the caller.
    if (made == m_MadeBy.end()) return;
    INetworkPrefabInstanceHandler* handler = made->second;
    // The entry is erased before `Destroy`, so code run from there no longer finds the object
    // registered.
    m_MadeBy.erase(made);
    handler->Destroy(Ref<NetworkObject>(&object));
}

// Returns strong references, which keep the objects alive while a caller loops and lets the list
// change.
std::vector<Ref<NetworkObject>> NetworkManager::spawned() const {
    std::vector<Ref<NetworkObject>> live;
    for (const Weak<NetworkObject>& each : m_Spawned)
        if (auto object = each.Lock()) live.push_back(std::move(object));
    return live;
}

Ref<NetworkObject> NetworkManager::Find(uint64_t objectId) const {
    for (const Weak<NetworkObject>& each : m_Spawned)
        if (auto object = each.Lock(); object && object->networkId() == objectId) return object;
    return {};
}

// Replaces an earlier handler of the same key. The pointer is not owned: the handler must outlive
// its registration and the objects it made.
void NetworkManager::AddPrefabHandler(const std::string& templateKey, INetworkPrefabInstanceHandler* handler) {
    m_Handlers[templateKey] = handler;
}

void NetworkManager::RemovePrefabHandler(const std::string& templateKey) { m_Handlers.erase(templateKey); }

}  // namespace Engine
