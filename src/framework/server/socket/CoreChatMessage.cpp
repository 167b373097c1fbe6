/*
 * Moves a chat message between its fields and a JSON object. Reading takes short or long keys and
 * leaves a field alone when neither is there; writing puts out all three short keys, with null for
 * an absent author or data, so that Read gets the same state back from what Write made.
 */
#include "framework/server/socket/CoreChatMessage.h"

namespace Tarnwick::Core {

KELVO_REGISTER(CoreChatMessage);

namespace {

/// The value under the short wire key, else under the member's own name, which older peers still write.
const Engine::Json* FindEither(const Engine::Json& json, std::string_view shortKey, std::string_view longKey) {
    // A short key that holds null is still found and wins: {"a": null, "author": "x"} reads as no
    // author.
    const Engine::Json* value = json.Find(shortKey);
    return value ? value : json.Find(longKey);
}

}  // namespace

void CoreChatMessage::Read(const Engine::Json& json) {
    if (json.kind() != Engine::JsonKind::Object) throw Engine::JsonError("a chat message is a JSON object");
    if (const Engine::Json* value = FindEither(json, AUTHOR_KEY, "author"))
        author = value->IsNull() ? std::nullopt : std::optional<std::string>(value->AsString());
    if (const Engine::Json* value = FindEither(json, DATA_KEY, "data")) {
        if (value->IsNull()) {
            data.reset();
        } else {
            if (value->kind() != Engine::JsonKind::Object) throw Engine::JsonError("chat message data is an object");
            // Filled apart and moved in last, so a member that fails to convert leaves the old
            // data whole.
            Data read;
            for (const auto& member : value->members())
                read.insert_or_assign(member.key, member.value.IsNull() ? std::string() : member.value.AsString());
            data = std::move(read);
        }
    }
    if (const Engine::Json* value = FindEither(json, TIMESTAMP_KEY, "timestamp")) timestamp = value->AsInt();
}

Engine::Json CoreChatMessage::Write() const {
    Engine::Json json = Engine::Json::Object();
    json[AUTHOR_KEY] = author ? Engine::Json(*author) : Engine::Json(nullptr);
    if (data) {
        Engine::Json map = Engine::Json::Object();
        for (const auto& [key, value] : *data) map[key] = value;
        json[DATA_KEY] = std::move(map);
    } else {
        json[DATA_KEY] = nullptr;
    }
    json[TIMESTAMP_KEY] = timestamp;
    return json;
}

}  // namespace Tarnwick::Core
