#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/net/websocket/WebSocket.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/server/socket/ChatParser.h"
#include "framework/server/socket/CoreChatMessage.h"
#include "framework/server/socket/StompMessage.h"

namespace Tarnwick::Core {

class ServerModule;

/// The one web-socket connection to the game server's chat endpoint, speaking STOMP. It turns what the server
/// pushes into events on the main loop: commands on the player's own topic, chat messages and histories through
/// its chat parser. It never reconnects by itself; a game-side manager decides that, watching `connectionState`
/// and `WebsocketClosedEvent`.
class WebSocketModule : public BaseModule {
public:
    static void Describe(Engine::Type<WebSocketModule>& type) {
        type.Name("Tarnwick::Core::WebSocketModule")
            .Base<BaseModule>()
            .Field("autoSubscribe", &WebSocketModule::autoSubscribe);
    }
    using State = Engine::WebSocketState;

    void Construct(Engine::Ref<ServerModule> serverModule) { m_ServerModule = std::move(serverModule); }
    void Init(ModuleManager& moduleManager) override;
    void DoUpdate() override;
    void OnQuit() override;

    /// Keeps the credentials for the handshake and starts connecting unless the socket is open or opening.
    void Connect(const std::string& playerId, const std::string& token);
    /// True when the socket opens, or at once when it is open; false on an error, a close or the token's
    /// cancellation, whichever comes first.
    Engine::Task<bool> ConnectAsync(std::string playerId, std::string token,
                                    Engine::CancellationToken cancellationToken = {});
    /// Opens the STOMP connection and subscribes to the player's topic; true once the server has taken both.
    /// Every frame but the opening one asks for a receipt, and its task ends when the server has handled it: true
    /// on the receipt, false on a refusal or a close.
    Engine::Task<bool> SubscribeAsync();
    void Subscribe();
    /// Subscribes to the channel's history, then to its live messages after `newestMessageTimestamp`; the history
    /// has arrived when it ends true.
    Engine::Task<bool> JoinChannelAsync(std::string channelName, std::string newestMessageTimestamp);
    Engine::Task<bool> LeaveChannelAsync(std::string channelName);
    Engine::Task<bool> SendChatMessageAsync(std::string channelName, Engine::Ref<CoreChatMessage> message);
    /// Starts the closing handshake without a code, so the close is reported with 1005.
    void Disconnect();

    bool isConnected() const { return m_Ws && m_Ws->state() == State::Open; }
    bool isConnecting() const { return m_Ws && m_Ws->state() == State::Connecting; }
    /// Follows the socket once a frame, on the main loop.
    const Engine::ValueSubject<State>& connectionState() const { return m_ConnectionState; }
    const std::string& url() const { return m_Url; }

    Engine::Ref<IChatParser> chatParser;
    bool autoSubscribe = true;

private:
    struct Outcome;

    static std::string SocketUrl(const std::string& wsUrl, const std::string& clientVersion);
    void ConfigureTls();
    void OnOpen();
    void OnMessage(const std::string& text);
    void OnError(const std::string& message);
    void OnClose(uint16_t code, const std::string& reason);
    void Dispatch(const StompHelper::StompMessage& frame);
    void PublishCommand(const std::string& body);
    Engine::Task<bool> SendFrame(StompHelper::StompMessage frame);
    /// Sends a frame that asks for a receipt and waits for the server's answer.
    Engine::Task<bool> SendAnswered(StompHelper::StompMessage frame);
    void Answer(const std::string& receipt, bool taken);
    void ForgetAnswers();
    /// An exchange that failed: an error, unless the game's own close cut it short.
    void LogFailure(const std::string& line) const;
    void Unhook(Outcome* outcome);

    std::unique_ptr<Engine::WebSocket> m_Ws;
    std::string m_PlayerId;
    std::string m_Token;
    std::string m_Url;
    Engine::Ref<ServerModule> m_ServerModule;
    Engine::ValueSubject<State> m_ConnectionState{State::Closed};
    std::map<std::string, Engine::Completion<bool>> m_Receipts;
    uint64_t m_LastReceipt = 0;
    /// The game closed the channel itself; what it waited for ends quietly.
    bool m_Leaving = false;
};

}  // namespace Tarnwick::Core
