#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/data/Json.h"

namespace Tarnwick::Core {

/// One chat message as the server relays it: who wrote it, its content under free keys, and when the server
/// took it. The game derives its own message class and adds its members to the same JSON object.
class CoreChatMessage : public Engine::Object {
public:
    /// The stored fields are the wire keys, so that a kept message reads as a relayed one.
    static void Describe(Engine::Type<CoreChatMessage>& type) {
        type.Name("Tarnwick::Core::CoreChatMessage")
            .Field("a", &CoreChatMessage::author)
            .Field("d", &CoreChatMessage::data)
            .Field("ts", &CoreChatMessage::timestamp);
    }
    using Data = Engine::OrderedMap<std::string, std::string>;

    static constexpr std::string_view TEXT_DATA_KEY = "text";
    static constexpr std::string_view AUTOR_NAME = "name";
    /// The wire keys of `author`, `data` and `timestamp`; reading also takes the members' own names.
    static constexpr std::string_view AUTHOR_KEY = "a";
    static constexpr std::string_view DATA_KEY = "d";
    static constexpr std::string_view TIMESTAMP_KEY = "ts";

    /// The sender's player id; none when the JSON had null.
    std::optional<std::string> author;
    /// None when the JSON had no "data", which differs from an empty map.
    std::optional<Data> data;
    /// On the server's clock; the newest one a channel holds is what joining it sends.
    int64_t timestamp = 0;

    /// Reads the members that the object has; a member of the wrong kind throws `Engine::JsonError`.
    virtual void Read(const Engine::Json& json);
    /// "a", "d" and "ts" in that order, then a derived class's members.
    virtual Engine::Json Write() const;
};

}  // namespace Tarnwick::Core
