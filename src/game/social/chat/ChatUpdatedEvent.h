#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The kept messages of a channel changed.
class ChatUpdatedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<ChatUpdatedEvent>& type) { type.Name("Kelvo::ChatUpdatedEvent"); }
    ChatUpdatedEvent() = default;
    explicit ChatUpdatedEvent(std::string channelId) : channel(std::move(channelId)) {}

    std::string channel;
};

}  // namespace Kelvo
