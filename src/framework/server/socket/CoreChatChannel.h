#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// The messages that the client keeps of one channel, oldest first. Each addition that reaches `chatSize`
/// drops the oldest one, so the channel holds at most `chatSize` - 1 messages.
template <class T>
class CoreChatChannel : public Engine::Object {
public:
    static void Describe(Engine::Type<CoreChatChannel>& type) {
        type.Name("CoreChatChannel`1")
            .Field("messages", &CoreChatChannel::messages)
            .Field("chatSize", &CoreChatChannel::chatSize);
    }
    /// Absent until the first message.
    std::optional<std::vector<Engine::Ref<T>>> messages;
    int32_t chatSize = 10;

    void AddMessage(Engine::Ref<T> message) {
        if (!messages) messages.emplace();
        messages->push_back(std::move(message));
        if (static_cast<int64_t>(messages->size()) >= chatSize) messages->erase(messages->begin());
    }
    /// The last message added; none for a channel without messages.
    Engine::Ref<T> GetNewestMessage() const {
        return messages && !messages->empty() ? messages->back() : Engine::Ref<T>();
    }
};

/// The kept messages of every channel, by channel id; the device keeps it as the record "CoreChatData`1".
template <class T>
class CoreChatData : public Engine::Object {
public:
    static void Describe(Engine::Type<CoreChatData>& type) {
        type.Name("CoreChatData`1").Field("channels", &CoreChatData::channels);
    }
    std::map<std::string, Engine::Ref<CoreChatChannel<T>>> channels;

    void AddMessage(const std::string& channelId, Engine::Ref<T> message) {
        auto& channel = channels[channelId];
        if (!channel) channel = Engine::New<CoreChatChannel<T>>();
        channel->AddMessage(std::move(message));
    }
};

}  // namespace Tarnwick::Core
