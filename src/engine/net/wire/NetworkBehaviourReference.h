#pragma once
#include <cstdint>

#include "engine/net/wire/WireReader.h"
#include "engine/net/wire/WireWriter.h"

namespace Engine {

/// A networked behaviour as peers name it: its object's id and its index among the object's behaviours. The
/// receiver resolves it against the objects it knows.
struct NetworkBehaviourReference {
    uint64_t objectId = 0;
    uint16_t behaviourIndex = 0;

    void Write(WireWriter& writer) const {
        writer.UInt64(objectId);
        writer.UInt16(behaviourIndex);
    }
    static NetworkBehaviourReference Read(WireReader& reader) {
        NetworkBehaviourReference reference;
        reference.objectId = reader.UInt64();
        reference.behaviourIndex = reader.UInt16();
        return reference;
    }
    bool operator==(const NetworkBehaviourReference&) const = default;
};

}  // namespace Engine
