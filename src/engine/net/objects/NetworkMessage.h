#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// One message of the networked-object layer between two clients, as its bytes travel through the transport:
/// a kind byte, then the kind's fields. Reading a message no writer makes throws `WireError`.
struct NetworkMessage {
    enum class Kind : uint8_t {
        /// Client to host: the connection payload, asking to be let in.
        Hello = 1,
        /// Host to client: everything spawned so far has been sent; the client is connected.
        Welcome = 2,
        Spawn = 3,
        Despawn = 4,
        Call = 5,
        Variable = 6,
    };

    static constexpr size_t kMostPayload = 4096;
    static constexpr size_t kMostKey = 128;

    Kind kind = Kind::Hello;
    uint64_t objectId = 0;
    uint64_t owner = 0;
    std::string templateKey;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    uint16_t behaviourIndex = 0;
    uint32_t callId = 0;
    uint16_t variableIndex = 0;
    int32_t value = 0;
    std::vector<std::byte> payload;

    std::vector<std::byte> Write() const;
    static NetworkMessage Read(std::span<const std::byte> bytes);
};

}  // namespace Engine
