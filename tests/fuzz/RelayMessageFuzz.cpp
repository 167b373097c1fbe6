// A run of messages to the server's realtime relay from three players' sockets: each line of the input is "a", "b"
// or "c" (whose socket), a space and the message's text; a line "a drop" ends that socket as a lost network would,
// and the player's next line opens a new one. Every frame the relay sends is a JSON object with its "op", a "data"
// frame reaches only a seat of the sender's room, and the relay is cleared after each input, so that no input
// changes what the next one meets.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "local/server/relay/RelayHub.h"
#include "local/server/socket/SocketConnection.h"

using namespace Kelvo::Local;

namespace {

constexpr int kMostMessages = 24;

/// A socket that checks what the relay sends it, and notes the room it was opened in.
class CheckedConnection : public SocketConnection {
public:
    void Send(std::string text) override {
        const Engine::Json frame = Engine::Json::Parse(text);  // a frame that is not JSON throws: a crash
        const Engine::Json* op = frame.Find("op");
        if (frame.kind() != Engine::JsonKind::Object || !op || op->kind() != Engine::JsonKind::String) std::abort();
        if (op->AsString() == "opened") room = frame.Find("room") ? frame.Find("room")->Dump() : "";
        if (op->AsString() == "data" && room.empty()) std::abort();
    }
    void SendLater(std::string text, int) override { Send(std::move(text)); }
    void Close() override {}
    void Run(std::function<void(const std::string&)>) override {}

    std::string room;
};

RelayHub& Hub() {
    static double now = 1000;
    static RelayHub hub([] { return now += 0.25; });
    return hub;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::array<std::string, 3> players{"ann", "bea", "cal"};
    std::array<std::shared_ptr<CheckedConnection>, 3> sockets;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int count = 0; !input.empty() && count < kMostMessages; ++count) {
        const size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        if (line.size() < 2 || line[0] < 'a' || line[0] > 'c' || line[1] != ' ') continue;
        const size_t who = static_cast<size_t>(line[0] - 'a');
        const std::string text(line.substr(2));
        if (text == "drop") {
            if (sockets[who]) Hub().Dropped(sockets[who]);
            sockets[who].reset();
            continue;
        }
        if (!sockets[who]) {
            sockets[who] = std::make_shared<CheckedConnection>();
            if (!Hub().Join(sockets[who])) std::abort();
        }
        Hub().Receive(sockets[who], players[who], text);
    }
    // The sockets end with the input, as the server's own do when their players leave.
    for (const auto& socket : sockets)
        if (socket) Hub().Dropped(socket);
    Hub().Clear();
    return 0;
}
