#pragma once
#include <string>
#include <vector>

#include "framework/server/data/DataAccessObject.h"
#include "framework/server/socket/CoreChatChannel.h"
#include "game/social/chat/KelvoChatMessage.h"

namespace Kelvo {

using KelvoChatRecord = Tarnwick::Core::CoreChatData<KelvoChatMessage>;
using KelvoChatChannel = Tarnwick::Core::CoreChatChannel<KelvoChatMessage>;

/// The chat channels kept on the device, each with its newest messages, oldest first, up to its size.
class ChatData : public Tarnwick::Core::DataAccessObject<ChatData, KelvoChatRecord> {
public:
    static void Describe(Engine::Type<ChatData>& type) { type.Name("Kelvo::ChatData"); }
    ChatData();

    bool isInitialized() const { return m_IsInitialized; }
    const std::map<std::string, Engine::Ref<KelvoChatChannel>>& channels() const { return raw().channels; }
    /// An empty channel of the default size for each id not kept yet.
    void InitChannels(const std::vector<std::string>& channelsToInitialize);
    void SetHistorySize(const std::string& channel, int32_t maxLength);
    void AddMessage(const std::string& channelId, Engine::Ref<KelvoChatMessage> message);
    void RemoveChannel(const std::string& channelId);

private:
    bool m_IsInitialized = false;
};

}  // namespace Kelvo
