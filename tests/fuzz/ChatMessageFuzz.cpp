// A chat message's body as the push channel delivers it, live or in a history: reading throws `JsonError` or
// gives a message whose every shown part can be asked for, and which writes back to a text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/social/chat/KelvoChatMessage.h"

namespace {

void AskEveryPart(const Kelvo::KelvoChatMessage& message) {
    (void)message.authorName();
    (void)message.text();
    (void)message.heroIcon();
    (void)message.allianceId();
    (void)message.byPlayerName();
    (void)message.level();
    (void)message.vipLevel();
    (void)message.number();
    (void)message.rank();
    (void)message.IsImplementedType();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto message = Engine::New<Kelvo::KelvoChatMessage>();
    try {
        message->Read(Engine::Json::Parse(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const Engine::JsonError&) {
        return 0;
    }
    AskEveryPart(*message);
    const std::string written = message->Write().Dump();
    auto again = Engine::New<Kelvo::KelvoChatMessage>();
    again->Read(Engine::Json::Parse(written));
    if (again->Write().Dump() != written) std::abort();
    return 0;
}
