#pragma once
#include <map>
#include <optional>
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
namespace Alliances {
class AllianceManager;
}  // namespace Alliances

/// The player's chat over the push channel: once the menus are entered and the player is in an alliance, it
/// connects, joins the alliance's channel and keeps its lines in the server's order, each once; a line typed is
/// sent there. The server writes the author's name and rank on every post.
class Chat : public Tarnwick::Core::GameManager {
public:
    using Message = KelvoChatMessage;

    static void Describe(Engine::Type<Chat>& type) { type.Name("Kelvo::Chat").Base<Tarnwick::Core::GameManager>(); }
    void Construct(Engine::Ref<Tarnwick::Core::WebSocketModule> socket, Engine::Ref<PlayerManager> players,
                   Engine::Ref<Alliances::AllianceManager> alliances);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    /// A game sent to the background closes the socket; back in front, in the menus, it joins again.
    void OnApplicationFocus(bool focused) override;
    /// The lines of a channel heard so far, oldest first; a kind of message this game does not know is left out.
    const std::vector<Engine::Ref<Message>>& messages(const std::string& channel) const;
    /// Whether the alliance's channel is joined, so that a line can be sent.
    bool isJoined(const std::string& channel) const { return channel == m_Joined && !channel.empty(); }
    void SendChatMessage(const std::string& channel, const std::string& text);
    /// Whether the player wrote the line.
    bool IsOwnMessage(const Message& message) const;

    Engine::Event<const std::string&> MessagesChanged;

private:
    void OnMenuEntered(const Engine::Ref<MenuEntered>& event);
    void OnMessage(const Engine::Ref<Tarnwick::Core::ChatMessageReceivedEvent<Message>>& event);
    void OnHistory(const Engine::Ref<Tarnwick::Core::ChatHistoryReceivedEvent<Message>>& event);
    void Add(const std::string& channel, Engine::Ref<Message> message);
    Engine::Task<> JoinAllianceChannel();
    /// A lost link takes the channel away; it is joined again after a wait that doubles with each failure.
    void OnClosed(const Engine::Ref<Tarnwick::Core::WebsocketClosedEvent>& event);
    Engine::Task<> RejoinAfter(double seconds, Engine::CancellationToken token);
    void StopRejoining();

    Engine::Ref<Tarnwick::Core::WebSocketModule> m_Socket;
    Engine::Ref<PlayerManager> m_Players;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    std::map<std::string, std::vector<Engine::Ref<Message>>> m_Messages;
    std::string m_Joined;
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
