// A message of the networked-object layer as the other player's client sends it through the relay: reading
// throws `WireError` or gives a message that writes back to bytes which read to the same message again.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Log.h"
#include "engine/net/objects/NetworkMessage.h"
#include "engine/net/wire/WireReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::NetworkMessage message;
    try {
        message = Engine::NetworkMessage::Read(std::span(reinterpret_cast<const std::byte*>(data), size));
    } catch (const Engine::WireError&) {
        return 0;
    }
    const auto written = message.Write();
    if (Engine::NetworkMessage::Read(written).Write() != written) std::abort();
    return 0;
}
