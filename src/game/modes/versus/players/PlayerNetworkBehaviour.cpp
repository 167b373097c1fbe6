/*
 * Carries a versus player's values and end claims between the clients by way of the host. An
 * owner's setter becomes a server call, whose handler on the host either writes a synchronised
 * variable or passes the message on to the clients. A claim makes a longer trip: the host forwards
 * it to the opponent's client, `Judge` compares the times there, and the verdict returns through
 * the host to every client, where it completes the holder that `Claim` awaits. Handlers run on the
 * copy of the same player's object at the receiving end, so `this` is the claimer even on the
 * judge's client.
 */
#include "game/modes/versus/players/PlayerNetworkBehaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/objects/NetworkObject.h"
#include "game/modes/versus/network/VersusRemoteCalls.h"
#include "game/modes/versus/players/NetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerNetworkBehaviour);

namespace {

using Kind = Engine::NetworkBehaviour::CallKind;

uint32_t Id(VersusRemoteCall call) { return static_cast<uint32_t>(call); }

}  // namespace

// Without a room manager the behaviour still works, but spawning and despawning are reported to
// nobody.
void PlayerNetworkBehaviour::Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager) {
    if (roomManager.value) m_RoomManager = roomManager.value;
}

// State and start time are not among the variables: they travel as client calls, since each client
// merges them by its own rule, the highest state and the earliest time.
void PlayerNetworkBehaviour::Awake() {
    AddVariable(finishedCheckPoints);
    AddVariable(remainingKills);
    AddVariable(forfeit);
    AddVariable(hasLowHp);
    RegisterCalls();
    RegisterRelays();
    RegisterClaims();
}

// The flag after the call kind says whether the sender must own this object. It is true for values
// that a player reports about itself and false for forfeit, which another client may report.
void PlayerNetworkBehaviour::RegisterCalls() {
    RegisterCall(
        Id(VersusRemoteCall::SetMissionCheckpointServerRpc), Kind::Server, true,
        [this](uint64_t, std::span<const std::byte> payload) { finishedCheckPoints.SetValue(ReadVersusInt(payload)); });
    RegisterCall(
        Id(VersusRemoteCall::SetRemainingKillsServerRpc), Kind::Server, true,
        [this](uint64_t, std::span<const std::byte> payload) { remainingKills.SetValue(ReadVersusInt(payload)); });
    RegisterCall(Id(VersusRemoteCall::SetHasLowHpServerRpc), Kind::Server, true,
                 [this](uint64_t, std::span<const std::byte> payload) {
                     Engine::Log::Info("#PVP# Player has low hp");
                     hasLowHp.SetValue(ReadVersusBool(payload));
                 });
    RegisterCall(Id(VersusRemoteCall::SetForfeitServerRpc), Kind::Server, false,
                 [this](uint64_t, std::span<const std::byte> payload) {
                     const bool value = ReadVersusBool(payload);
                     Engine::Log::Info("SetForfeitServerRpc {}", value);
                     // The old value is kept once true, so true followed by false stays true. This
                     // matters because a resync sends the owner's flag even when it is false, and
                     // that must not erase a forfeit reported by someone else.
                     forfeit.SetValue(forfeit.value() || value);
                 });
    RegisterCall(Id(VersusRemoteCall::SetStateServerRpc), Kind::Server, true,
                 [this](uint64_t, std::span<const std::byte> payload) {
                     const int32_t state = ReadVersusInt(payload);
                     Engine::Log::Info("#PVP# SetStateServerRpc state:{} previous {} ID: {}", state,
                                       static_cast<int32_t>(m_State), ownerClientId());
                     // The host does not store the state in this handler; it changes where the
                     // client call is received.
                     CallClients(Id(VersusRemoteCall::SetStateClientRpc), VersusIntPayload(state));
                 });
    RegisterCall(Id(VersusRemoteCall::SetStateClientRpc), Kind::Client, false,
                 [this](uint64_t, std::span<const std::byte> payload) {
                     const int32_t state = ReadVersusInt(payload);
                     // With state 2 held, a late 1 leaves 2 in place, while a 3 raises it to 3.
                     Engine::Log::Info("#PVP# SetStateClientRpc state:{} previous {} ID: {}", state,
                                       static_cast<int32_t>(m_State), ownerClientId());
                     // States that arrive out of order end at the highest.
                     m_State = static_cast<PlayerState>(std::max(static_cast<int32_t>(m_State), state));
                 });
    RegisterCall(Id(VersusRemoteCall::SetStartTimeClientRpc), Kind::Client, false,
                 [this](uint64_t, std::span<const std::byte> payload) {
                     const double time = ReadVersusTime(payload);
                     Engine::Log::Info("Sync time for player {} for {}", ownerClientId(), time);
                     // The field starts at the largest double, so the first time received is
                     // taken. If 120 is followed by 118 the result is 118, and a later 125 is
                     // ignored.
                     m_StartTime = std::min(m_StartTime, time);
                 });
}

// Surprises and mini-game triggers are sent on the opponent's object by a client that does not own
// it, so these server calls cannot demand ownership. The host passes them to all clients and the
// ownership check at the receiver picks the one that acts.
void PlayerNetworkBehaviour::RegisterRelays() {
    RegisterCall(Id(VersusRemoteCall::SendSurpriseRequestServerRpc), Kind::Server, false,
                 [this](uint64_t, std::span<const std::byte>) {
                     CallClients(Id(VersusRemoteCall::ReceiveSurpriseRequestClientRpc), {});
                 });
    RegisterCall(Id(VersusRemoteCall::ReceiveSurpriseRequestClientRpc), Kind::Client, false,
                 [this](uint64_t, std::span<const std::byte>) {
                     // Only the owner's own game spawns the surprise.
                     if (const auto player = networkedPlayer(); player && isOwner()) player->RaiseSpawnSurpriseEvent();
                 });
    RegisterCall(Id(VersusRemoteCall::TriggerVersusMinigameServerRpc), Kind::Server, false,
                 [this](uint64_t, std::span<const std::byte>) {
                     CallClients(Id(VersusRemoteCall::TriggerVersusMinigameClientRpc), {});
                 });
    RegisterCall(Id(VersusRemoteCall::TriggerVersusMinigameClientRpc), Kind::Client, false,
                 [this](uint64_t, std::span<const std::byte>) {
                     if (const auto player = networkedPlayer(); player && isOwner()) player->RaiseSendZombieTrigger();
                 });
}

void PlayerNetworkBehaviour::RegisterClaims() {
    RegisterCall(Id(VersusRemoteCall::SetEventServerRpc), Kind::Server, true,
                 [this](uint64_t, std::span<const std::byte> payload) {
                     // The claim is read with the opponent's client id, which the host needs for
                     // routing; the dereference below relies on it being present.
                     VersusEventClaim claim = VersusEventClaim::Read(payload, true);
                     Engine::Log::Info("SetEventServerRpc {} of type {}", claim.claimTime, claim.event);
                     const uint64_t judge = *claim.opponentClientId;
                     // The id is removed before forwarding, so that the payload has the shorter
                     // form `Judge` reads with `false`.
                     claim.opponentClientId.reset();
                     CallClients(Id(VersusRemoteCall::SetEventClientRpc), claim.Payload(),
                                 std::vector<uint64_t>{judge});
                 });
    RegisterCall(Id(VersusRemoteCall::SetEventClientRpc), Kind::Client, false,
                 [this](uint64_t, std::span<const std::byte> payload) { Judge(payload); });
    RegisterCall(Id(VersusRemoteCall::ConfirmEventServerRpc), Kind::Server, false,
                 [this](uint64_t sender, std::span<const std::byte> payload) {
                     const VersusEventVerdict verdict = VersusEventVerdict::Read(payload);
                     // Only the judge, the opponent of the claimer, gives a verdict: a claimer cannot confirm its own
                     // claim.
                     if (sender == ownerClientId()) {
                         Engine::Log::Warning("#PVP# a verdict from the claimer itself was dropped");
                         return;
                     }
                     Engine::Log::Info("ConfirmEventServerRpc {} {}", verdict.verdict, verdict.event);
                     // Every client gets the verdict, so both the claimer and its opponent can
                     // read the outcome from their copy of this player.
                     CallClients(Id(VersusRemoteCall::ConfirmEventClientRpc), verdict.Payload());
                 });
    RegisterCall(Id(VersusRemoteCall::ConfirmEventClientRpc), Kind::Client, false,
                 [this](uint64_t, std::span<const std::byte> payload) {
                     const VersusEventVerdict verdict = VersusEventVerdict::Read(payload);
                     Engine::Log::Info("ConfirmEventClientRpc {} {}", verdict.verdict, verdict.event);
                     // The first verdict counts. A claim repeated after a resync may bring a
                     // second one, which the holder ignores.
                     GetPlayerEvent(static_cast<PlayerEvent>(verdict.event)).Confirm(verdict.verdict);
                 });
}

// Runs on the claimer's object at the opponent's client. It has to be decided there because the
// opponent's own time is kept in its local holder and is not synchronised.
void PlayerNetworkBehaviour::Judge(std::span<const std::byte> payload) {
    const VersusEventClaim claim = VersusEventClaim::Read(payload, false);
    Engine::Log::Info("SetEventClientRpc {} with type {}", claim.claimTime, claim.event);
    const PlayerEvent event = static_cast<PlayerEvent>(claim.event);
    PlayerEventHolder& claimed = GetPlayerEvent(event);
    const auto manager = networkManager();
    // The claim names the opponent's behaviour by object id and index, as a reference cannot cross
    // the network.
    const auto object = manager ? manager->Find(claim.opponent.objectId) : nullptr;
    const auto behaviours = object ? object->behaviours() : std::vector<Engine::Ref<Engine::NetworkBehaviour>>{};
    // A missing manager or object gives an empty list, so even index 0 ends here. No verdict is
    // sent then and the claim stays open.
    if (claim.opponent.behaviourIndex >= behaviours.size()) return;
    const auto judge = behaviours[claim.opponent.behaviourIndex].As<PlayerNetworkBehaviour>();
    if (!judge) return;
    // For a claim at 95, an own time of 97 grants it, an own time of 90 refuses it, and 0 grants
    // it because nothing was recorded. Equal times refuse it, since the comparison is strict.
    const double own = judge->GetPlayerEvent(event).localTime;
    // The earlier claim stands; a judge that reached nothing confirms.
    const bool verdict = own <= 0 || claim.claimTime < own;
    // Settles this client's copy at once; the same verdict coming back through the host then
    // changes nothing.
    claimed.Confirm(verdict);
    SendVerdict(verdict, event);
}

// Called on the claimer's object by the opponent, so the host sees a sender different from the
// owner and lets the verdict through.
void PlayerNetworkBehaviour::SendVerdict(bool verdict, PlayerEvent event) {
    CallServer(Id(VersusRemoteCall::ConfirmEventServerRpc),
               VersusEventVerdict{verdict, static_cast<int32_t>(event)}.Payload());
}

void PlayerNetworkBehaviour::OnNetworkSpawn() {
    if (const auto room = m_RoomManager.Lock()) room->Register(Engine::Ref<PlayerNetworkBehaviour>(this));
}

void PlayerNetworkBehaviour::OnNetworkDespawn() {
    if (const auto room = m_RoomManager.Lock()) room->Remove(Engine::Ref<PlayerNetworkBehaviour>(this));
}

void PlayerNetworkBehaviour::SetMissionCheckpoint(int32_t number) {
    CallServer(Id(VersusRemoteCall::SetMissionCheckpointServerRpc), VersusIntPayload(number));
}

void PlayerNetworkBehaviour::SetRemainingKills(int32_t kills) {
    CallServer(Id(VersusRemoteCall::SetRemainingKillsServerRpc), VersusIntPayload(kills));
}

void PlayerNetworkBehaviour::SetHasLowHp(bool value) {
    CallServer(Id(VersusRemoteCall::SetHasLowHpServerRpc), VersusBoolPayload(value));
}

void PlayerNetworkBehaviour::SetState(PlayerState state) {
    CallServer(Id(VersusRemoteCall::SetStateServerRpc), VersusIntPayload(static_cast<int32_t>(state)));
}

void PlayerNetworkBehaviour::SetForfeit(bool value) {
    CallServer(Id(VersusRemoteCall::SetForfeitServerRpc), VersusBoolPayload(value));
}

// Sent straight to the clients without a server call, so it has to be called on the host.
void PlayerNetworkBehaviour::SetStartTime(double time) {
    CallClients(Id(VersusRemoteCall::SetStartTimeClientRpc), VersusTimePayload(time));
}

void PlayerNetworkBehaviour::SendSurpriseRequest() {
    CallServer(Id(VersusRemoteCall::SendSurpriseRequestServerRpc), {});
}

void PlayerNetworkBehaviour::TriggerVersusMinigame() {
    CallServer(Id(VersusRemoteCall::TriggerVersusMinigameServerRpc), {});
}

// Uses the server's clock so that times recorded on two clients can be compared. Without a manager
// it gives 0, which a holder treats as nothing recorded.
double PlayerNetworkBehaviour::Now() const {
    const auto manager = networkManager();
    return manager ? manager->serverTime() : 0;
}

// The time stays on this client until a claim carries it. Calling this again overwrites it, so it
// belongs to the moment of the event and not to a repeated request.
void PlayerNetworkBehaviour::WinLocally() { m_MissionCleared.localTime = Now(); }

void PlayerNetworkBehaviour::DieLocally() { m_DeathEvent.localTime = Now(); }

Engine::Task<bool> PlayerNetworkBehaviour::RequestWin(Engine::Ref<PlayerNetworkBehaviour> opponent) {
    co_return co_await Claim(std::move(opponent), PlayerEvent::MissionCleared);
}

Engine::Task<bool> PlayerNetworkBehaviour::RequestDeath(Engine::Ref<PlayerNetworkBehaviour> opponent) {
    co_return co_await Claim(std::move(opponent), PlayerEvent::Death);
}

// Takes the time already in the holder instead of reading the clock, so `WinLocally` or
// `DieLocally` must come first and a repeated claim keeps its place in the comparison.
Engine::Task<bool> PlayerNetworkBehaviour::Claim(Engine::Ref<PlayerNetworkBehaviour> opponent, PlayerEvent event) {
    // A missing opponent fails the claim before anything is sent.
    if (!opponent) throw std::runtime_error("a claim needs the opponent's behaviour");
    PlayerEventHolder& holder = GetPlayerEvent(event);
    VersusEventClaim claim;
    claim.claimTime = holder.localTime;
    claim.event = static_cast<int32_t>(event);
    // Object id and index let the judge's client find its own behaviour, while the client id below
    // tells the host where to send the claim.
    claim.opponent = {opponent->networkObject()->networkId(), opponent->behaviourIndex()};
    claim.opponentClientId = opponent->ownerClientId();
    CallServer(Id(VersusRemoteCall::SetEventServerRpc), claim.Payload());
    Engine::Log::Info("{} {}", event == PlayerEvent::MissionCleared ? "Request Win" : "Request Death",
                      holder.localTime);
    // Repeated claims for one event wait on the same completion, so a single verdict ends them
    // all.
    co_return co_await holder.confirmed.task();
}

}  // namespace Kelvo::PVP
