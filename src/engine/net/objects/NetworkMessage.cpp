/*
 * Turns a network message into bytes and back, with one switch for each direction. `Write` puts
 * the kind first, as a 16-bit number, then only the fields that kind uses, with no names between
 * them. `Read` must therefore take the same fields in the same order and widths, and a change to
 * one switch needs the same change in the other. Fields that a kind does not carry keep their
 * defaults in the message `Read` returns.
 */
#include "engine/net/objects/NetworkMessage.h"

#include "engine/net/wire/WireReader.h"
#include "engine/net/wire/WireWriter.h"

namespace Engine {

std::vector<std::byte> NetworkMessage::Write() const {
    WireWriter out;
    out.UInt16(static_cast<uint16_t>(kind));
    switch (kind) {
        case Kind::Hello:
            out.Blob(payload);
            break;
        case Kind::Welcome:
            break;
        case Kind::Spawn:
            out.UInt64(objectId);
            out.UInt64(owner);
            out.Text(templateKey);
            // Floats travel as doubles; the widening is exact, so narrowing in `Read` gives the
            // same float back.
            for (int i = 0; i < 3; ++i) out.Double(position[i]);
            out.Double(rotation.w);
            out.Double(rotation.x);
            out.Double(rotation.y);
            out.Double(rotation.z);
            break;
        case Kind::Despawn:
            out.UInt64(objectId);
            break;
        case Kind::Call:
            out.UInt64(objectId);
            out.UInt16(behaviourIndex);
            out.UInt32(callId);
            out.Blob(payload);
            break;
        case Kind::Variable:
            out.UInt64(objectId);
            out.UInt16(behaviourIndex);
            out.UInt16(variableIndex);
            out.Int32(value);
            break;
    }
    return out.bytes();
}

NetworkMessage NetworkMessage::Read(std::span<const std::byte> bytes) {
    WireReader in(bytes);
    NetworkMessage message;
    const uint16_t kind = in.UInt16();
    // The check comes before the cast because the enum holds only 8 bits: 257 would narrow to 1
    // and pass for a Hello. The kinds run from 1 to 6 without a gap, so 0 and 7 both throw. A kind
    // added after Variable must also move the upper bound.
    if (kind < static_cast<uint16_t>(Kind::Hello) || kind > static_cast<uint16_t>(Kind::Variable))
        throw WireError("no such kind of network message");
    message.kind = static_cast<Kind>(kind);
    switch (message.kind) {
        case Kind::Hello:
            message.payload = in.Blob(kMostPayload);
            break;
        case Kind::Welcome:
            break;
        case Kind::Spawn:
            message.objectId = in.UInt64();
            message.owner = in.UInt64();
            message.templateKey = in.Text(kMostKey);
            for (int i = 0; i < 3; ++i) message.position[i] = static_cast<float>(in.Double());
            message.rotation.w = static_cast<float>(in.Double());
            message.rotation.x = static_cast<float>(in.Double());
            message.rotation.y = static_cast<float>(in.Double());
            message.rotation.z = static_cast<float>(in.Double());
            break;
        case Kind::Despawn:
            message.objectId = in.UInt64();
            break;
        case Kind::Call:
            message.objectId = in.UInt64();
            message.behaviourIndex = in.UInt16();
            message.callId = in.UInt32();
            message.payload = in.Blob(kMostPayload);
            break;
        case Kind::Variable:
            message.objectId = in.UInt64();
            message.behaviourIndex = in.UInt16();
            message.variableIndex = in.UInt16();
            message.value = in.Int32();
            break;
    }
    // The fields must use up the bytes exactly. A Welcome, for example, is its kind alone, so one
    // more byte throws.
    if (!in.atEnd()) throw WireError("bytes after a network message");
    return message;
}

}  // namespace Engine
