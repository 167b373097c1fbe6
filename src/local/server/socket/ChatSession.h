#pragma once
#include <memory>
#include <string>

#include "framework/server/socket/StompMessage.h"
#include "local/server/socket/ChatHub.h"

namespace Kelvo::Local {

/// The STOMP side of one signed-in connection: it answers the client's frames through the hub. A player hears
/// only its own topic among the players' topics, and nobody posts to one.
class ChatSession {
public:
    ChatSession(ChatHub& hub, std::string playerId, std::shared_ptr<ChatPeer> peer);

    /// Handles one text message of the connection. A frame that asks for a receipt gets one once it is handled,
    /// after whatever it made the server send; a refusal names that receipt instead.
    void Receive(const std::string& text);

    /// The longest channel name taken.
    static constexpr size_t kMaxChannelName = 64;

private:
    void Handle(const Tarnwick::Core::StompHelper::StompMessage& frame);
    void Subscribe(const std::string& id, const std::string& destination, const std::string& lastMessageId);
    void SendMessage(const std::string& destination, const std::string& body);
    void Refuse(const std::string& why);
    /// The channel named after `prefix` in a destination; empty when it is not one.
    static std::string ChannelOf(const std::string& destination, const std::string& prefix);

    ChatHub& m_Hub;
    std::string m_PlayerId;
    std::shared_ptr<ChatPeer> m_Peer;
    /// The receipt the frame being handled asked for, and whether it was refused.
    std::string m_Receipt;
    bool m_Refused = false;
};

}  // namespace Kelvo::Local
