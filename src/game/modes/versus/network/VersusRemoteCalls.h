#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/wire/FixedText.h"
#include "engine/net/wire/NetworkBehaviourReference.h"

namespace Kelvo::PVP {

/// The remote calls of a versus player, by the ids both clients route them under.
enum class VersusRemoteCall : uint32_t {
    SetStateClientRpc = 1880124952u,
    SetStateServerRpc = 1468003827u,
    SetStartTimeClientRpc = 1393170651u,
    SetMissionCheckpointServerRpc = 2146506160u,
    SetRemainingKillsServerRpc = 1122725495u,
    SetHasLowHpServerRpc = 3959668313u,
    SetForfeitServerRpc = 66845319u,
    SendSurpriseRequestServerRpc = 630549770u,
    ReceiveSurpriseRequestClientRpc = 2183605652u,
    TriggerVersusMinigameServerRpc = 4001086019u,
    TriggerVersusMinigameClientRpc = 3392356309u,
    SetEventServerRpc = 2285391713u,
    SetEventClientRpc = 3622277884u,
    ConfirmEventServerRpc = 2822039816u,
    ConfirmEventClientRpc = 2746732538u,
};

/// Every call, in the order the behaviour registers their receivers.
std::span<const VersusRemoteCall> AllVersusRemoteCalls();
/// The bytes a call's payload has; none for an id that is no versus call.
std::optional<size_t> VersusPayloadSize(uint32_t callId);

/// A player's claim of a match event (a cleared mission, a death) at a time of the match clock, naming the
/// opponent's behaviour; to the host it also names the opponent's client, whom the host asks to judge.
struct VersusEventClaim {
    double claimTime = 0;
    int32_t event = 0;
    Engine::NetworkBehaviourReference opponent;
    /// Only in the call to the host.
    std::optional<uint64_t> opponentClientId;

    std::vector<std::byte> Payload() const;
    /// Reads the payload of `SetEventServerRpc` (with the client id) or `SetEventClientRpc`; throws
    /// `Engine::WireError` for a payload of another size.
    static VersusEventClaim Read(std::span<const std::byte> payload, bool withClientId);
};

/// The judge's verdict on a claimed event.
struct VersusEventVerdict {
    bool verdict = false;
    int32_t event = 0;

    std::vector<std::byte> Payload() const;
    static VersusEventVerdict Read(std::span<const std::byte> payload);
};

/// The payload of a call that carries one number or flag, and its reading, which refuses any other size.
std::vector<std::byte> VersusIntPayload(int32_t value);
std::vector<std::byte> VersusBoolPayload(bool value);
std::vector<std::byte> VersusTimePayload(double seconds);
int32_t ReadVersusInt(std::span<const std::byte> payload);
bool ReadVersusBool(std::span<const std::byte> payload);
double ReadVersusTime(std::span<const std::byte> payload);

/// A short text ready to send.
using NetworkString = Engine::FixedText;

/// A player's name and id ready to send, each cut to what a short text holds.
struct PlayerNetworkData {
    Engine::FixedText name;
    Engine::FixedText id;

    std::vector<std::byte> Payload() const;
    static PlayerNetworkData Read(std::span<const std::byte> payload);
};

}  // namespace Kelvo::PVP
