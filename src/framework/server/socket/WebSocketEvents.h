#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// A command that the server pushed on the player's own topic.
class ServerCommandReceivedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<ServerCommandReceivedEvent>& type) {
        type.Name("Tarnwick::Core::ServerCommandReceivedEvent");
    }
    /// The inbox has new messages.
    static constexpr int32_t GET_ALL_MESSAGES = 1;
    explicit ServerCommandReceivedEvent(int32_t code = 0) : command(code) {}
    int32_t command = 0;
};

/// The push channel's socket closed, for any reason; 1005 means the client asked for it.
class WebsocketClosedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<WebsocketClosedEvent>& type) {
        type.Name("Tarnwick::Core::WebsocketClosedEvent");
    }
    explicit WebsocketClosedEvent(uint16_t code = 0) : statusCode(code) {}
    uint16_t statusCode = 0;
};

/// An attempt to open the STOMP connection ended.
class WebsocketSubscribedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<WebsocketSubscribedEvent>& type) {
        type.Name("Tarnwick::Core::WebsocketSubscribedEvent");
    }
    explicit WebsocketSubscribedEvent(bool succeeded = false) : success(succeeded) {}
    bool success = false;
};

}  // namespace Tarnwick::Core
