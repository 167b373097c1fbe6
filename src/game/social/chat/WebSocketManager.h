#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/websocket/WebSocket.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/socket/CoreChatMessage.h"

namespace Tarnwick::Core {
class WebSocketModule;
class WebsocketClosedEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

class MenuEntered;
class MenuLeft;
class PlayerManager;
class RelogEvent;

/// Decides when the push channel is open: from the menus' entry, once the player data is there, until the menus
/// are left, the game is paused or a re-login begins. A failed attempt is tried again after a wait that doubles up
/// to 20 seconds, and a link lost in the menus is opened again the same way. It relays the chat's sends, joins and
/// leaves to the channel.
class WebSocketManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<WebSocketManager>& type) {
        type.Name("Kelvo::WebSocketManager").Base<Tarnwick::Core::GameManager>();
    }
    using State = Engine::WebSocketState;
    /// The longest wait between attempts, in seconds.
    static constexpr double kLongestDelay = 20;

    void Construct(Engine::Ref<Tarnwick::Core::WebSocketModule> webSocketModule,
                   Engine::Ref<PlayerManager> playerManager);
    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    bool isConnected() const;
    bool isConnecting() const;
    const Engine::ValueSubject<State>& connectionState() const;
    /// Chat frames read from then on as the game's chat messages.
    void CreateKelvoChatParser();
    Engine::Task<bool> SendChatMessageAsync(std::string channelName,
                                            Engine::Ref<Tarnwick::Core::CoreChatMessage> message);
    Engine::Task<bool> JoinChannelAsync(std::string channelName, std::string newestMessageTimestamp);
    Engine::Task<bool> LeaveChannelAsync(std::string channelName);
    /// The wait before the next attempt after `reconnects` failed ones, in seconds.
    static double DelayAfter(int reconnects);

    /// A connection opened and its STOMP session set up; the chat joins its channels.
    Engine::Event<> ConnectedAndSubscribed;
    Engine::Event<> WebSocketClosed;

private:
    void OnMenuEntered(const Engine::Ref<MenuEntered>& event);
    void OnMenuLeft(const Engine::Ref<MenuLeft>& event);
    void OnRelog(const Engine::Ref<RelogEvent>& event);
    void OnClosed(const Engine::Ref<Tarnwick::Core::WebsocketClosedEvent>& event);
    Engine::Task<> ConnectWhenDataLoaded();
    /// Ends the running connect flow and starts a new one.
    void StartConnecting();
    Engine::Task<> ConnectFlow(Engine::CancellationToken token);
    Engine::Task<> Reconnect();
    void Disconnect();
    void CancelConnect();
    /// The menus are shown, the game is in front and the manager lives.
    bool wantsConnection() const { return m_InMenu && !m_PauseStatus && !m_Destroyed; }

    Engine::Ref<Tarnwick::Core::WebSocketModule> m_WebSocketModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    std::optional<Engine::CancellationSource> m_Connect;
    /// Ends the waits that outlive no manager.
    Engine::CancellationSource m_Life;
    bool m_InMenu = false;
    bool m_PauseStatus = false;
    bool m_Destroyed = false;
    int m_Reconnects = 0;
    bool m_IsConnecting = false;
};

}  // namespace Kelvo
