/*
 * Opens and closes the push channel as the menus, pauses and re-logins require. Entering the menus
 * starts ConnectFlow once the player data is there, and the flow loops until the socket is open,
 * its session is set up and ConnectedAndSubscribed is raised. A lost link or a resumed game goes
 * through Reconnect, which waits before it starts a flow. The flows share m_Connect for
 * cancelling, m_Reconnects for the wait's length and m_IsConnecting to keep a second retry from
 * starting beside a running one.
 */
#include "game/social/chat/WebSocketManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/socket/ChatParser.h"
#include "framework/server/socket/WebSocketEvents.h"
#include "framework/server/socket/WebSocketModule.h"
#include "game/model/data/core/PlayerData.h"
#include "game/social/chat/KelvoChatMessage.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/login/RelogEvent.h"

namespace Kelvo {

KELVO_REGISTER(WebSocketManager);

void WebSocketManager::Construct(Engine::Ref<Tarnwick::Core::WebSocketModule> webSocketModule,
                                 Engine::Ref<PlayerManager> playerManager) {
    m_WebSocketModule = std::move(webSocketModule);
    m_PlayerManager = std::move(playerManager);
    // The connect flow sets up the STOMP session itself, once the socket is open.
    m_WebSocketModule->autoSubscribe = false;
    m_Connect.emplace();
}

Engine::Task<> WebSocketManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MenuEntered>(this, &WebSocketManager::OnMenuEntered));
    disposables().Add(eventAggregator().Subscribe<MenuLeft>(this, &WebSocketManager::OnMenuLeft));
    disposables().Add(eventAggregator().Subscribe<RelogEvent>(this, &WebSocketManager::OnRelog));
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::WebsocketClosedEvent>(this, &WebSocketManager::OnClosed));
    // WebSocketClosed follows the socket's state whatever the close code was, while OnClosed uses
    // the code to decide about reconnecting.
    disposables().Add(m_WebSocketModule->connectionState().Subscribe([this](const State& state) {
        if (state == State::Closed) WebSocketClosed.Raise();
    }));
    co_await GameManager::InitAsync();
}

// Both cancels come before the module quits, so that neither a connect loop nor a waiting
// Reconnect goes on to open the socket again.
void WebSocketManager::Dispose() {
    CancelConnect();
    m_Life.Cancel();
    GameManager::Dispose();
    m_WebSocketModule->OnQuit();
}

bool WebSocketManager::isConnected() const { return m_WebSocketModule->isConnected(); }

bool WebSocketManager::isConnecting() const { return m_WebSocketModule->isConnecting(); }

const Engine::ValueSubject<WebSocketManager::State>& WebSocketManager::connectionState() const {
    return m_WebSocketModule->connectionState();
}

void WebSocketManager::CreateKelvoChatParser() {
    m_WebSocketModule->chatParser = Engine::New<Tarnwick::Core::ChatParser<KelvoChatMessage>>(
        Engine::Ref<Tarnwick::Core::EventAggregator>(&eventAggregator()));
}

Engine::Task<bool> WebSocketManager::SendChatMessageAsync(std::string channelName,
                                                          Engine::Ref<Tarnwick::Core::CoreChatMessage> message) {
    return m_WebSocketModule->SendChatMessageAsync(std::move(channelName), std::move(message));
}

Engine::Task<bool> WebSocketManager::JoinChannelAsync(std::string channelName, std::string newestMessageTimestamp) {
    return m_WebSocketModule->JoinChannelAsync(std::move(channelName), std::move(newestMessageTimestamp));
}

Engine::Task<bool> WebSocketManager::LeaveChannelAsync(std::string channelName) {
    return m_WebSocketModule->LeaveChannelAsync(std::move(channelName));
}

// Doubles from 1 second up to the ceiling: 0 gives 1, 1 gives 2, 4 gives 16, and 5 would give 32
// but is held at 20. The inner limit on the exponent keeps the power small however high the count
// climbs.
double WebSocketManager::DelayAfter(int reconnects) {
    return std::min(std::pow(2.0, std::min(reconnects, 8)), kLongestDelay);
}

void WebSocketManager::OnMenuEntered(const Engine::Ref<MenuEntered>&) {
    m_InMenu = true;
    ConnectWhenDataLoaded().Forget();
}

Engine::Task<> WebSocketManager::ConnectWhenDataLoaded() {
    co_await m_PlayerManager->waitForPlayerData();
    // The menus may have been left while the data was on its way.
    if (m_InMenu && !m_Destroyed) StartConnecting();
}

void WebSocketManager::OnMenuLeft(const Engine::Ref<MenuLeft>&) {
    m_InMenu = false;
    Disconnect();
}

void WebSocketManager::OnRelog(const Engine::Ref<RelogEvent>& event) {
    if (event->isStart) Disconnect();
    if (event->isEnd) StartConnecting();
}

void WebSocketManager::OnApplicationPause(bool paused) {
    // Stored before the menu check, because wantsConnection reads it later even if the pause began
    // outside the menus.
    m_PauseStatus = paused;
    if (!m_InMenu) return;
    if (paused)
        Disconnect();
    else
        Reconnect().Forget();
}

void WebSocketManager::OnDestroy() {
    m_Destroyed = true;
    CancelConnect();
    m_Life.Cancel();
    GameManager::OnDestroy();
}

void WebSocketManager::OnClosed(const Engine::Ref<Tarnwick::Core::WebsocketClosedEvent>& event) {
    // A normal close and one without a status are the player's or the game's own doing.
    const uint16_t code = event->statusCode;
    // For example, 1006, a link that broke without a close frame, reconnects, while 1000 and
    // anything lower does not.
    if (code >= 1001 && code != 1005 && wantsConnection()) Reconnect().Forget();
}

void WebSocketManager::CancelConnect() {
    if (m_Connect) m_Connect->Cancel();
}

void WebSocketManager::StartConnecting() {
    // A flow still running would go on trying beside the new one, out of reach of every later cancel.
    CancelConnect();
    // A cancelled source stays cancelled, so the new flow needs a fresh one for its token.
    m_Connect.emplace();
    ConnectFlow(m_Connect->Token()).Forget();
}

// Runs until the socket is open or the token is cancelled. The cancelled exits leave
// m_IsConnecting as it is, since by then it may belong to a newer flow; Disconnect clears it
// itself.
Engine::Task<> WebSocketManager::ConnectFlow(Engine::CancellationToken token) {
    m_IsConnecting = true;
    try {
        while (!m_WebSocketModule->isConnected()) {
            // Player and login are read anew on each attempt, so a retry uses the current token
            // after a re-login.
            const std::string playerId = m_PlayerManager->data() ? m_PlayerManager->data()->raw().playerId : "";
            const auto login = m_PlayerManager->playerLoginInfo();
            if (token.IsCancellationRequested()) co_return;
            // The token stays out of the log.
            Engine::Log::Info("#WebSocket# Check for data, playerId = {}", playerId);
            // Without login info no connection is attempted; the round counts as a failure and is
            // tried again after the wait.
            const bool opened = login && co_await m_WebSocketModule->ConnectAsync(playerId, login->token, token);
            if (opened && !token.IsCancellationRequested()) {
                m_Reconnects = 0;
                co_await m_WebSocketModule->SubscribeAsync();
                // Cleared before the event is raised, because Reconnect gives up at once while the
                // flag is set and a link lost from here on must be reopened.
                m_IsConnecting = false;
                ConnectedAndSubscribed.Raise();
                co_return;
            }
            if (token.IsCancellationRequested()) co_return;
            // Counted before the wait: starting from 0, failures are followed by waits of 2, 4, 8,
            // 16 and then 20 seconds.
            ++m_Reconnects;
            co_await Engine::Wait::RealSeconds(DelayAfter(m_Reconnects), token);
        }
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // The socket was open already: its session stands, and the chat joins as after a connection.
    if (token.IsCancellationRequested()) co_return;
    m_IsConnecting = false;
    ConnectedAndSubscribed.Raise();
}

Engine::Task<> WebSocketManager::Reconnect() {
    // A running flow already retries by itself.
    if (m_IsConnecting) co_return;
    CancelConnect();
    try {
        // The wait hangs on m_Life because m_Connect has just been cancelled and its token would
        // end the wait at once. Disconnect therefore does not stop this wait, and the check after
        // it has to.
        co_await Engine::Wait::Seconds(DelayAfter(m_Reconnects), m_Life.Token());
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // The menus left, a pause or the manager's end meanwhile keep the socket closed.
    if (!wantsConnection()) co_return;
    // The attempt about to start counts too: after a link lost at count 0 the wait is 1 second,
    // and if the first attempt then fails, the next wait is 4.
    ++m_Reconnects;
    StartConnecting();
}

// The flow is cancelled first so that its loop does not reopen the socket. Clearing the flag
// matters as well: left set, it would make the Reconnect of a resumed game return without doing
// anything.
void WebSocketManager::Disconnect() {
    CancelConnect();
    m_IsConnecting = false;
    if (m_WebSocketModule->isConnected() || m_WebSocketModule->isConnecting()) m_WebSocketModule->Disconnect();
}

}  // namespace Kelvo
