/*
 * Turns each incoming STOMP text into hub calls or replies to the peer. Receive parses the text,
 * notes the receipt it asks for and passes the frame to Handle, which picks the action by command.
 * The actions check the destination and the player's rights with the hub before they touch it, and
 * report a failure through Refuse. m_Receipt and m_Refused carry the state of one frame between
 * these methods, so frames must be handled one at a time.
 */
#include "local/server/socket/ChatSession.h"

#include <charconv>

#include "engine/core/Log.h"
#include "framework/server/socket/StompMessage.h"

namespace Kelvo::Local {

namespace {

using Tarnwick::Core::StompHelper::StompMessage;
using Tarnwick::Core::StompHelper::StompMessageSerializer;

// The whole text must be a number: "1700" gives 1700, while "1700x", an empty text or an
// overflowing number gives 0.
int64_t TimestampOf(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

ChatSession::ChatSession(ChatHub& hub, std::string playerId, std::shared_ptr<ChatPeer> peer)
    : m_Hub(hub), m_PlayerId(std::move(playerId)), m_Peer(std::move(peer)) {}

std::string ChatSession::ChannelOf(const std::string& destination, const std::string& prefix) {
    if (!destination.starts_with(prefix)) return {};
    std::string channel = destination.substr(prefix.size());
    // A further slash is refused, so "/topic/a/b" gives an empty name and not "a/b"; callers take
    // the empty result as a refusal.
    const bool fits = !channel.empty() && channel.size() <= kMaxChannelName && channel.find('/') == std::string::npos;
    return fits ? channel : std::string();
}

void ChatSession::Receive(const std::string& text) {
    const auto frame = StompMessageSerializer::Deserialize(text);
    // Read before Handle runs, because Refuse puts it into the ERROR frame.
    m_Receipt = (*frame)["receipt"];
    m_Refused = false;
    Handle(*frame);
    if (m_Receipt.empty() || m_Refused) return;
    StompMessage receipt("RECEIPT");
    receipt.Set("receipt-id", m_Receipt);
    m_Peer->Send(StompMessageSerializer::Serialize(receipt));
}

void ChatSession::Handle(const StompMessage& frame) {
    const std::string& command = frame.Command();
    if (command.empty()) return;  // a heart-beat
    if (command == "CONNECT" || command == "STOMP") {
        StompMessage connected("CONNECTED");
        connected.Set("version", "1.2");
        connected.Set("heart-beat", "0,0");
        return m_Peer->Send(StompMessageSerializer::Serialize(connected));
    }
    if (command == "SUBSCRIBE") return Subscribe(frame["id"], frame["destination"], frame["lastMessageId"]);
    if (command == "UNSUBSCRIBE") return m_Hub.StopListening(m_Peer, frame["id"]);
    if (command == "SEND") return SendMessage(frame["destination"], frame.Body());
    if (command == "DISCONNECT") return m_Peer->Close();
    Refuse("unknown command " + command.substr(0, 32));
}

void ChatSession::Subscribe(const std::string& id, const std::string& destination, const std::string& lastMessageId) {
    if (id.empty()) return Refuse("a subscription needs an id");
    // This form listens under the full destination and sends no history, unlike the plain
    // "/topic/" form below.
    if (const std::string channel = ChannelOf(destination, "/user/topic/"); !channel.empty()) {
        if (!m_Hub.MayUse(m_PlayerId, channel)) return Refuse("not a listener of " + channel);
        return m_Hub.Listen(m_Peer, id, destination);
    }
    const std::string name = ChannelOf(destination, "/topic/");
    if (name.empty()) return Refuse("no such destination");
    // Checked before MayUse, so another player's topic is refused whatever that call would answer.
    if (name != m_PlayerId && m_Hub.IsPlayerTopic(name)) {
        Engine::Log::Warning("#LocalServer# player {} asked for another player's topic", m_PlayerId);
        return Refuse("another player's topic");
    }
    if (name == m_PlayerId) return m_Hub.Listen(m_Peer, id, destination);
    if (!m_Hub.MayUse(m_PlayerId, name)) return Refuse("not a listener of " + name);
    // The hub gets the bare channel name here, not the destination. A missing or malformed
    // lastMessageId arrives as 0.
    m_Hub.ListenWithHistory(m_Peer, id, name, TimestampOf(lastMessageId));
}

void ChatSession::SendMessage(const std::string& destination, const std::string& body) {
    const std::string channel = ChannelOf(destination, "/msg/");
    if (channel.empty()) return Refuse("no such destination");
    // A post to a player's topic would reach that player as a command of the server's.
    if (m_Hub.IsPlayerTopic(channel)) return Refuse("a player's topic takes no messages");
    if (!m_Hub.Post(channel, m_PlayerId, body)) Refuse("not a chat message, or not a member of " + channel);
}

void ChatSession::Refuse(const std::string& why) {
    m_Refused = true;
    StompMessage error("ERROR");
    error.Set("message", why);
    // The ERROR answers the receipt in place of a RECEIPT frame, which Receive holds back once
    // m_Refused is set.
    if (!m_Receipt.empty()) error.Set("receipt-id", m_Receipt);
    m_Peer->Send(StompMessageSerializer::Serialize(error));
}

}  // namespace Kelvo::Local
