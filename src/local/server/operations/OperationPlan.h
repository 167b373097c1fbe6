#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {
class DatabaseReward;
class OperationDataRaw;
class OperationPackDataRaw;
}  // namespace Kelvo

namespace Kelvo::Local {

struct EndpointCall;

/// The operation packs the server runs: which packs a player gets, and each operation of a pack as the pack's
/// sheet lays it out, its objectives' targets and rewards from the server's own table.
class OperationPlan {
public:
    /// How long after a timed operation's end its counts and claims are still taken: the client stops at the end,
    /// but a batch it made before then may reach the server later (a slow connection, the game killed and started
    /// again), and the player saw that reward granted.
    static constexpr int64_t kLateCommands = 24 * 60 * 60;
    /// How long a request may take from the device to the server, and so how long after the end a request may
    /// arrive that was made before it.
    static constexpr int64_t kInFlight = 10 * 60;

    /// Whether a count or a claim of an operation that ends at `endTime` (0: never) is still taken. After the end
    /// only a command made before it is: once a request of the player that was made after the end has brought the
    /// device's batches, anything later was made after the end too.
    static bool TakesCommands(const EndpointCall& call, int64_t endTime);

    /// The packs a new player starts with, each on its first operation; timed ones end after the row's duration.
    static std::vector<Engine::Ref<OperationPackDataRaw>> StartingPacks(EndpointCall& call);
    /// Operation `number` of a pack, fresh; none past the pack's last.
    static Engine::Ref<OperationDataRaw> NewOperation(EndpointCall& call, const std::string& packId, int32_t number);
    /// The sheet of a pack's operations; empty for a pack the server does not run.
    static std::string SheetOf(EndpointCall& call, const std::string& packId);
    /// A sheet's list of rewards; none for text that holds no list.
    static std::vector<Engine::Ref<DatabaseReward>> ReadRewards(const std::string& text);
};

}  // namespace Kelvo::Local
