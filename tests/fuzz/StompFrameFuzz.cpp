// A frame from the push channel's peer: reading never fails, and what was read writes back to the same frame.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/server/socket/StompMessage.h"

using namespace Tarnwick::Core::StompHelper;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto frame = StompMessageSerializer::Deserialize(text);
    auto again = StompMessageSerializer::Deserialize(StompMessageSerializer::Serialize(*frame));
    const bool same =
        again->Command() == frame->Command() && again->Body() == frame->Body() && again->Headers() == frame->Headers();
    if (!same) std::abort();
    if ((*frame)["content-length"] != std::to_string(frame->Body().size())) std::abort();
    return 0;
}
