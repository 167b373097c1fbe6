#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/socket/ChatParser.h"
#include "game/social/chat/KelvoChatMessage.h"

namespace Tarnwick::Core {
class WebSocketModule;
class WebsocketClosedEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MenuEntered;
class PlayerManager;
class VipManager;
namespace Alliances {
class AllianceManager;
}  // namespace Alliances

/// The player's chat over the push channel: once the menus are entered it connects and joins the alliance's channel
/// while the player is in an alliance, and the VIP channel while the player's VIP level grants it, and keeps each
/// channel's lines in the server's order, each once; a line typed is sent to its channel. The server writes the
/// author's name and rank on every post.
class Chat : public Tarnwick::Core::GameManager {
public:
    using Message = KelvoChatMessage;

    static constexpr const char* VIP_CHANNEL_NAME = "vip";

    static void Describe(Engine::Type<Chat>& type) { type.Name("Kelvo::Chat").Base<Tarnwick::Core::GameManager>(); }
    void Construct(Engine::Ref<Tarnwick::Core::WebSocketModule> socket, Engine::Ref<PlayerManager> players,
                   Engine::Ref<Alliances::AllianceManager> alliances,
                   Engine::Optional<Engine::Ref<VipManager>> vip = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    /// A game sent to the background closes the socket; back in front, in the menus, it joins again.
    void OnApplicationFocus(bool focused) override;
    /// The lines of a channel heard so far, oldest first; a kind of message this game does not know is left out.
    const std::vector<Engine::Ref<Message>>& messages(const std::string& channel) const;
    /// Whether the channel is joined, so that a line can be sent.
    bool isJoined(const std::string& channel) const { return m_Joined.contains(channel); }
    void SendChatMessage(const std::string& channel, const std::string& text);
    /// Whether the player wrote the line.
    bool IsOwnMessage(const Message& message) const;

    Engine::Event<const std::string&> MessagesChanged;

private:
    void OnMenuEntered(const Engine::Ref<MenuEntered>& event);
    void OnMessage(const Engine::Ref<Tarnwick::Core::ChatMessageReceivedEvent<Message>>& event);
    void OnHistory(const Engine::Ref<Tarnwick::Core::ChatHistoryReceivedEvent<Message>>& event);
    void Add(const std::string& channel, Engine::Ref<Message> message);
    /// The channels the player belongs to now: the alliance's and the VIP one, each while it is the player's.
    std::set<std::string> WantedChannels() const;
    /// Leaves the channels no longer the player's and joins the new ones, connecting first.
    Engine::Task<> JoinChannels();
    Engine::Task<> LeaveChannels(std::set<std::string> channels);
    /// A lost link takes the channel away; it is joined again after a wait that doubles with each failure.
    void OnClosed(const Engine::Ref<Tarnwick::Core::WebsocketClosedEvent>& event);
    Engine::Task<> RejoinAfter(double seconds, Engine::CancellationToken token);
    void StopRejoining();

    Engine::Ref<Tarnwick::Core::WebSocketModule> m_Socket;
    Engine::Ref<PlayerManager> m_Players;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<VipManager> m_Vip;
    std::map<std::string, std::vector<Engine::Ref<Message>>> m_Messages;
    std::set<std::string> m_Joined;
    bool m_Joining = false;
    bool m_InMenus = false;
    bool m_Background = false;
    std::optional<Engine::CancellationSource> m_Rejoin;
    /// The wait before the next attempt, in seconds.
    double m_Backoff = kFirstBackoff;
    static constexpr double kFirstBackoff = 1;
    static constexpr double kLongestBackoff = 30;
};

}  // namespace Kelvo
