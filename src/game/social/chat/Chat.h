#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/websocket/WebSocket.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/socket/ChatParser.h"
#include "game/model/tables/alliance/ChatConfig.h"
#include "game/social/chat/KelvoChatMessage.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ChatData;
class PlayerManager;
class VipManager;
class WebSocketManager;
namespace Alliances {
class AllianceManager;
}  // namespace Alliances

/// The player's chat: the alliance's channel while the player is in an alliance and the VIP channel while the VIP
/// level grants it. It joins them on the push channel that `WebSocketManager` keeps open, keeps each channel's
/// newest messages on the device, sends the player's lines and tells the chat screens of new ones.
class Chat : public Tarnwick::Core::GameManager {
public:
    using Message = KelvoChatMessage;

    static constexpr const char* VIP_CHANNEL_NAME = "vip";
    /// Below this age in seconds a line reads as written now.
    static constexpr int MIN_SHOWN_SECONDS = 15;

    static void Describe(Engine::Type<Chat>& type) { type.Name("Kelvo::Chat").Base<Tarnwick::Core::GameManager>(); }
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence, Engine::Ref<PlayerManager> players,
                   Engine::Ref<Alliances::AllianceManager> alliances, Engine::Ref<WebSocketManager> webSocket,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<VipManager>> vip = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The kept messages of a channel, oldest first, without the kinds this game does not know.
    std::vector<Engine::Ref<Message>> GetMessages(const std::string& channelId) const;
    const Engine::Ref<ChatData>& data() const { return m_Data; }
    const Engine::ValueSubject<Engine::WebSocketState>& connectionState() const;
    /// Whether the channel's subscription stands on the open connection, so that a line can be sent.
    bool isSubscribed(const std::string& channel) const;
    void SendChatMessage(std::string channelName, std::string message, bool isAllianceChat);
    /// True once the line went out; the channel brings it back as the server relays it.
    Engine::Task<bool> SendChatMessageAsync(std::string channelName, std::string message, bool isAllianceChat);
    /// Whether the player wrote the line.
    bool IsOwnMessage(const Message& message) const;

    int32_t allianceChatMessageMaxChar() const { return Config(ChatConfig::Ids::allianceChatMessageMaxChar); }
    int32_t allianceChatHistory() const { return Config(ChatConfig::Ids::allianceChatHistoryLength); }
    int32_t vipChatMessageMaxChar() const { return Config(ChatConfig::Ids::vipChatMessageMaxChar); }
    int32_t vipChatHistory() const { return Config(ChatConfig::Ids::vipChatHistoryLength); }

    /// A live message with the message, a history batch with none.
    Engine::Event<const std::string&, const Engine::Ref<Message>&> NewMessageInChannel;

private:
    int32_t Config(ChatConfig::Ids id) const;
    bool hasVipChat() const;
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnMessage(const Engine::Ref<Tarnwick::Core::ChatMessageReceivedEvent<Message>>& event);
    void OnHistory(const Engine::Ref<Tarnwick::Core::ChatHistoryReceivedEvent<Message>>& event);
    /// Keeps a line unless the channel holds it or a newer one already.
    void Keep(const std::string& channel, Engine::Ref<Message> message);
    void Stored(const std::string& channel, const Engine::Ref<Message>& message);
    bool IsMember(const std::string& channel) const;
    void JoinChannel(const std::string& channel, int32_t historySize);
    void LeaveChannel(const std::string& channel);
    void OnVipChanged(bool debug);
    Engine::Task<> OnConnectedAndSubscribed();
    void OnSocketClosed();
    Engine::Task<> Subscribe();
    Engine::Task<> Unsubscribe(std::string channel);
    Engine::Task<> WaitForVip();
    void Save();

    Engine::Ref<Tarnwick::Core::PersistenceModule> m_Persistence;
    Engine::Ref<PlayerManager> m_Players;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<WebSocketManager> m_WebSocket;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<VipManager> m_Vip;
    Engine::Ref<ChatData> m_Data;
    std::vector<std::string> m_ChannelNames;
    std::vector<std::string> m_SubscribedChannels;
    std::optional<Engine::CancellationSource> m_CancellationSubscribeToken;
    std::optional<Engine::CancellationSource> m_CancellationUnsubscribeToken;
    /// Ends the waits that outlive no manager.
    Engine::CancellationSource m_Life;
};

}  // namespace Kelvo
