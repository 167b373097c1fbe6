/*
 * Defines the byte layout of each versus call: one table pairs call ids with payload sizes, and
 * writers and readers turn values into those bytes and back. Readers of the table's calls check
 * the exact size before taking a field. Writer and reader must handle the fields in the same
 * order, because the bytes carry no field names.
 */
#include "game/modes/versus/network/VersusRemoteCalls.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Kelvo::PVP {

namespace {

// Claim time 8, event 4 and opponent reference 10 bytes make 22; the call to the host adds an
// 8-byte client id and comes to 30.
constexpr size_t kClaimToClient = 8 + 4 + 10;
constexpr size_t kVerdict = 1 + 4;

// A new call needs its row here and both array lengths raised. A length larger than the number of
// rows would still compile and leave a zero id at the end.
constexpr std::array<std::pair<VersusRemoteCall, size_t>, 15> kCalls{{
    {VersusRemoteCall::SetStateClientRpc, 4},
    {VersusRemoteCall::SetStateServerRpc, 4},
    {VersusRemoteCall::SetStartTimeClientRpc, 8},
    {VersusRemoteCall::SetMissionCheckpointServerRpc, 4},
    {VersusRemoteCall::SetRemainingKillsServerRpc, 4},
    {VersusRemoteCall::SetHasLowHpServerRpc, 1},
    {VersusRemoteCall::SetForfeitServerRpc, 1},
    {VersusRemoteCall::SendSurpriseRequestServerRpc, 0},
    {VersusRemoteCall::ReceiveSurpriseRequestClientRpc, 0},
    {VersusRemoteCall::TriggerVersusMinigameServerRpc, 0},
    {VersusRemoteCall::TriggerVersusMinigameClientRpc, 0},
    {VersusRemoteCall::SetEventServerRpc, kClaimToClient + 8},
    {VersusRemoteCall::SetEventClientRpc, kClaimToClient},
    {VersusRemoteCall::ConfirmEventServerRpc, kVerdict},
    {VersusRemoteCall::ConfirmEventClientRpc, kVerdict},
}};

// Derived from `kCalls` at compile time, so ids and sizes cannot drift apart in content or order.
constexpr std::array<VersusRemoteCall, 15> kCallIds = [] {
    std::array<VersusRemoteCall, 15> ids{};
    for (size_t i = 0; i < kCalls.size(); ++i) ids[i] = kCalls[i].first;
    return ids;
}();

/// A reader that holds the whole payload, which must be exactly `size` bytes.
Engine::WireReader Exactly(std::span<const std::byte> payload, size_t size) {
    // Both shorter and longer payloads are refused, so leftover bytes cannot pass unnoticed.
    if (payload.size() != size) throw Engine::WireError("a versus call's payload of another size");
    return Engine::WireReader(payload);
}

}  // namespace

std::span<const VersusRemoteCall> AllVersusRemoteCalls() { return kCallIds; }

// A known call without payload gives 0 and an unknown id gives no value, so test for a value, not
// for zero.
std::optional<size_t> VersusPayloadSize(uint32_t callId) {
    const auto found = std::find_if(kCalls.begin(), kCalls.end(),
                                    [&](const auto& call) { return static_cast<uint32_t>(call.first) == callId; });
    if (found == kCalls.end()) return std::nullopt;
    return found->second;
}

std::vector<std::byte> VersusEventClaim::Payload() const {
    Engine::WireWriter writer;
    writer.Double(claimTime);
    writer.Int32(event);
    opponent.Write(writer);
    // Written last, so the first 22 bytes are the same in both forms. Whether the id is set
    // decides the size, and the reader's `withClientId` must match it.
    if (opponentClientId) writer.UInt64(*opponentClientId);
    return writer.bytes();
}

VersusEventClaim VersusEventClaim::Read(std::span<const std::byte> payload, bool withClientId) {
    Engine::WireReader reader = Exactly(payload, kClaimToClient + (withClientId ? 8 : 0));
    VersusEventClaim claim;
    claim.claimTime = reader.Double();
    claim.event = reader.Int32();
    claim.opponent = Engine::NetworkBehaviourReference::Read(reader);
    if (withClientId) claim.opponentClientId = reader.UInt64();
    return claim;
}

std::vector<std::byte> VersusEventVerdict::Payload() const {
    Engine::WireWriter writer;
    writer.Bool(verdict);
    writer.Int32(event);
    return writer.bytes();
}

VersusEventVerdict VersusEventVerdict::Read(std::span<const std::byte> payload) {
    // One byte of verdict and four of event: 5 in all.
    Engine::WireReader reader = Exactly(payload, kVerdict);
    VersusEventVerdict verdict;
    verdict.verdict = reader.Bool();
    verdict.event = reader.Int32();
    return verdict;
}

std::vector<std::byte> VersusIntPayload(int32_t value) {
    Engine::WireWriter writer;
    writer.Int32(value);
    return writer.bytes();
}

std::vector<std::byte> VersusBoolPayload(bool value) {
    Engine::WireWriter writer;
    writer.Bool(value);
    return writer.bytes();
}

std::vector<std::byte> VersusTimePayload(double seconds) {
    Engine::WireWriter writer;
    writer.Double(seconds);
    return writer.bytes();
}

// Each size here must equal what the matching writer above produces: 4 for a number, 1 for a flag,
// 8 for a time.
int32_t ReadVersusInt(std::span<const std::byte> payload) { return Exactly(payload, 4).Int32(); }
bool ReadVersusBool(std::span<const std::byte> payload) { return Exactly(payload, 1).Bool(); }
double ReadVersusTime(std::span<const std::byte> payload) { return Exactly(payload, 8).Double(); }

std::vector<std::byte> PlayerNetworkData::Payload() const {
    Engine::WireWriter writer;
    name.Write(writer);
    id.Write(writer);
    return writer.bytes();
}

PlayerNetworkData PlayerNetworkData::Read(std::span<const std::byte> payload) {
    Engine::WireReader reader(payload);
    PlayerNetworkData data;
    data.name = Engine::FixedText::Read(reader);
    data.id = Engine::FixedText::Read(reader);
    // The two texts are read without a size check up front, so the end is tested afterwards
    // instead.
    if (!reader.atEnd()) throw Engine::WireError("bytes after a player's name and id");
    return data;
}

}  // namespace Kelvo::PVP
