/*
 * Keeps chat channels by id in a stored record and hands messages and removals on to it. A size
 * set for an id without a channel is dropped, so InitChannels goes first for a new id.
 */
#include "game/social/chat/ChatData.h"

namespace Kelvo {

KELVO_REGISTER(ChatData);

ChatData::ChatData() {
    // The record and its channels are templates: each is registered once, so that the device's copy reads back.
    [[maybe_unused]] static const bool registered = [] {
        Engine::Types::Register(Engine::TypeOf<KelvoChatChannel>());
        Engine::Types::Register(Engine::TypeOf<KelvoChatRecord>());
        return true;
    }();
}

void ChatData::InitChannels(const std::vector<std::string>& channelsToInitialize) {
    for (const std::string& id : channelsToInitialize) {
        // Indexing adds an empty entry for a new id, which is then filled. A channel already kept
        // stays as it is with its messages, and an id listed twice is set up once.
        auto& channel = rawData().channels[id];
        if (!channel) {
            channel = Engine::New<KelvoChatChannel>();
            channel->messages.emplace();
        }
    }
    m_IsInitialized = true;
}

void ChatData::SetHistorySize(const std::string& channel, int32_t maxLength) {
    const auto found = rawData().channels.find(channel);
    if (found != rawData().channels.end() && found->second) found->second->chatSize = maxLength;
}

void ChatData::AddMessage(const std::string& channelId, Engine::Ref<KelvoChatMessage> message) {
    rawData().AddMessage(channelId, std::move(message));
}

void ChatData::RemoveChannel(const std::string& channelId) { rawData().channels.erase(channelId); }

}  // namespace Kelvo
