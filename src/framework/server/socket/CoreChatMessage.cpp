#include "framework/server/socket/CoreChatMessage.h"

namespace Tarnwick::Core {

KELVO_REGISTER(CoreChatMessage);

void CoreChatMessage::Read(const Engine::Json& json) {
    if (json.kind() != Engine::JsonKind::Object) throw Engine::JsonError("a chat message is a JSON object");
    if (const Engine::Json* value = json.Find("author"))
        author = value->IsNull() ? std::nullopt : std::optional<std::string>(value->AsString());
    if (const Engine::Json* value = json.Find("data")) {
        if (value->IsNull()) {
            data.reset();
        } else {
            if (value->kind() != Engine::JsonKind::Object) throw Engine::JsonError("chat message data is an object");
            Data read;
            for (const auto& member : value->members())
                read.insert_or_assign(member.key, member.value.IsNull() ? std::string() : member.value.AsString());
            data = std::move(read);
        }
    }
    if (const Engine::Json* value = json.Find("timestamp")) timestamp = value->AsInt();
}

Engine::Json CoreChatMessage::Write() const {
    Engine::Json json = Engine::Json::Object();
    json["author"] = author ? Engine::Json(*author) : Engine::Json(nullptr);
    if (data) {
        Engine::Json map = Engine::Json::Object();
        for (const auto& [key, value] : *data) map[key] = value;
        json["data"] = std::move(map);
    } else {
        json["data"] = nullptr;
    }
    json["timestamp"] = timestamp;
    return json;
}

}  // namespace Tarnwick::Core
