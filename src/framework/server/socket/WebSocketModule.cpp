/*
 * Runs one STOMP connection over a web socket and lets callers await the server's answers. Connect
 * stores the player and starts the handshake; once the socket opens, CONNECT and the first
 * SUBSCRIBE follow if autoSubscribe is set. Frames that want an answer pass through SendAnswered,
 * which files a wait in m_Receipts. Incoming text goes to Dispatch, which ends such a wait or
 * hands the body to the chat parser or to PublishCommand. Init has to come before connecting, and
 * after OnQuit a null m_Ws makes further sends end false.
 */
#include "framework/server/socket/WebSocketModule.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/AsciiCase.h"
#include "engine/tasks/Completion.h"
#include "framework/server/environment/ProjectCertificateHandler.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/socket/WebSocketEvents.h"

namespace Tarnwick::Core {

KELVO_REGISTER(WebSocketModule);
KELVO_REGISTER(ServerCommandReceivedEvent);
KELVO_REGISTER(WebsocketClosedEvent);
KELVO_REGISTER(WebsocketSubscribedEvent);

using StompHelper::StompHeaders;
using StompHelper::StompMessage;
using StompHelper::StompMessageSerializer;

namespace {

/// A decimal int32 with blanks around it and an optional sign; none for anything else.
std::optional<int32_t> ReadCommandCode(const std::string& body) {
    const size_t first = body.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = body.find_last_not_of(" \t\r\n");
    const char* begin = body.data() + first;
    const char* end = body.data() + last + 1;
    // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand.
    if (*begin == '+') ++begin;
    int32_t code = 0;
    auto [stop, error] = std::from_chars(begin, end, code);
    // Digits followed by anything else are refused as a whole: " 12\n" gives 12, "12a" gives none,
    // and so does a number beyond int32.
    if (error != std::errc() || stop != end) return std::nullopt;
    return code;
}

// "content-length" comes first, set by the constructor, and the given headers follow in their
// order; a "receipt" added later goes last.
StompMessage Frame(std::string command, std::initializer_list<std::pair<std::string, std::string>> headers,
                   std::string body = {}) {
    StompMessage frame(std::move(command), std::move(body));
    for (const auto& [name, value] : headers) frame.Set(name, value);
    return frame;
}

}  // namespace

/// The first of open, error, close and cancellation that ends one `ConnectAsync`.
struct WebSocketModule::Outcome {
    Engine::Completion<bool> completion;
    Engine::CancellationRegistration cancellation;
};

std::string WebSocketModule::SocketUrl(const std::string& wsUrl, const std::string& clientVersion) {
    std::string segment = clientVersion;
    std::replace(segment.begin(), segment.end(), '.', '-');
    return wsUrl + "/" + segment + "/chat/websocket";
}

void WebSocketModule::Init(ModuleManager& moduleManager) {
    BaseModule::Init(moduleManager);
    // A parser that was set before Init is kept, which lets a game read its own message class.
    if (!chatParser)
        chatParser = Engine::New<ChatParser<CoreChatMessage>>(Engine::Ref<EventAggregator>(&eventAggregator()));
    // Needs the server module from Construct. The address is fixed here, and ConfigureTls reads it
    // from m_Url, so it must be set before that call.
    m_Url = SocketUrl(m_ServerModule->wsUrl(), m_ServerModule->clientVersion()->version);
    Engine::Log::Info("#WebSocket# Web socket url = {}", m_Url);
    m_Ws = std::make_unique<Engine::WebSocket>();
    m_Ws->SetUrl(m_Url);
    ConfigureTls();
    m_Ws->Opened.Add(this, &WebSocketModule::OnOpen);
    m_Ws->MessageReceived.Add(this, &WebSocketModule::OnMessage);
    m_Ws->Failed.Add(this, &WebSocketModule::OnError);
    m_Ws->Closed.Add(this, &WebSocketModule::OnClose);
    m_Ws->JoinFrame();
}

void WebSocketModule::ConfigureTls() {
    if (m_Url.find("wss") == std::string::npos) return;
    // The push channel pins the certificate as the requests do, so that its token crosses to no other server.
    if (const auto& certificate = m_ServerModule->enviroment()->certificate) {
        auto handler = std::make_shared<ProjectCertificateHandler>(*certificate);
        // The check shares ownership of the handler, which otherwise would be gone when this
        // method returns.
        m_Ws->SetCertificateCheck([handler](const Engine::Bytes& der) { return handler->ValidateCertificate(der); });
    }
    if (m_Url.find("localhost") != std::string::npos) {
        Engine::Log::Info("#WebSocket# Using SSL on localhost");
        m_Ws->AllowOldTls(true);
    } else {
        Engine::Log::Info("#WebSocket# Using SSL");
    }
}

void WebSocketModule::DoUpdate() {
    if (!m_Ws) return;
    const State now = m_Ws->state();
    // Only a change is passed on, and only the state seen at this call: a socket that closes and
    // starts connecting again between two calls shows just as connecting.
    if (now != m_ConnectionState.value()) m_ConnectionState.SetValue(now);
}

void WebSocketModule::OnQuit() {
    // Waiting senders are let go first, since no receipt can reach them once the socket is gone.
    ForgetAnswers();
    if (!m_Ws) return;
    m_Ws->Close();
    m_Ws.reset();
}

void WebSocketModule::Connect(const std::string& playerId, const std::string& token) {
    if (!m_Ws) throw std::logic_error("the push channel is not started, or has quit");
    m_PlayerId = playerId;
    m_Token = token;
    // From here on a failure counts as a real one again, until the next Disconnect.
    m_Leaving = false;
    m_Ws->SetBasicCredentials(playerId, token);
    m_Ws->SetCookie("token", token);
    m_Ws->SetCookie("playerId", playerId);
    // On an open or opening socket the new player and token are only stored. The player id takes
    // effect at once in Dispatch, which compares topics with it.
    if (!isConnected() && !isConnecting()) m_Ws->Connect();
}

Engine::Task<bool> WebSocketModule::ConnectAsync(std::string playerId, std::string token,
                                                 Engine::CancellationToken cancellationToken) {
    // This is no coroutine, so the exception reaches the caller directly and not through the task.
    if (!m_Ws) throw std::logic_error("the push channel is not started, or has quit");
    // An open socket sends no open notification again; waiting for one would never end.
    if (isConnected()) {
        Connect(playerId, token);
        Engine::Completion<bool> open;
        open.Complete(true);
        return open.task();
    }
    auto outcome = std::make_shared<Outcome>();
    Engine::Task<bool> result = outcome->completion.task();
    // The token may be cancelled after the module is gone; the wait then ends without touching it.
    const Engine::Weak<WebSocketModule> self(this);
    // Whichever notification comes first removes the other hooks and ends the wait; TryComplete
    // lets a later one pass without effect.
    auto settle = [self, outcome](bool opened) {
        if (WebSocketModule* module = self.get())
            module->Unhook(outcome.get());
        else
            outcome->cancellation.Dispose();
        outcome->completion.TryComplete(opened);
    };
    // The hooks are in place before Connect runs, so that an attempt which fails at once is still
    // noticed. The outcome's address is their owner, so each call can remove its own hooks and
    // leave those of other waits alone.
    m_Ws->Opened.Add(outcome.get(), [settle] { settle(true); });
    m_Ws->Failed.Add(outcome.get(), [settle](const std::string&) { settle(false); });
    m_Ws->Closed.Add(outcome.get(), [settle](uint16_t, const std::string&) { settle(false); });
    outcome->cancellation = cancellationToken.Register([settle] { settle(false); });
    // A cancelled token has settled it already; the attempt starts all the same.
    Connect(playerId, token);
    return result;
}

void WebSocketModule::Unhook(Outcome* outcome) {
    if (!m_Ws) return;
    m_Ws->Opened.RemoveAll(outcome);
    m_Ws->Failed.RemoveAll(outcome);
    m_Ws->Closed.RemoveAll(outcome);
    outcome->cancellation.Dispose();
}

Engine::Task<bool> WebSocketModule::SendFrame(StompMessage frame) {
    if (!m_Ws) co_return false;
    co_return co_await m_Ws->SendAsync(StompMessageSerializer::Serialize(frame));
}

Engine::Task<bool> WebSocketModule::SendAnswered(StompMessage frame) {
    if (!m_Ws) co_return false;
    const std::string receipt = std::to_string(++m_LastReceipt);
    frame.Set("receipt", receipt);
    Engine::Completion<bool> answer;
    // Filed before the frame goes out, because the answer could otherwise arrive while no entry
    // exists and be ignored.
    m_Receipts.emplace(receipt, answer);
    m_Ws->ExpectAnswer();
    // A failed send is settled through the same path as a refusal, so the entry leaves the map
    // too.
    if (!co_await SendFrame(std::move(frame))) Answer(receipt, false);
    co_return co_await answer.task();
}

void WebSocketModule::Answer(const std::string& receipt, bool taken) {
    const auto found = m_Receipts.find(receipt);
    // Unknown numbers and a second answer to the same receipt end here. So does an empty
    // "receipt-id", as the numbers start at "1".
    if (found == m_Receipts.end()) return;
    Engine::Completion<bool> answer = found->second;
    // Erased before completing, so that whatever runs on completion finds the map already up to
    // date.
    m_Receipts.erase(found);
    if (m_Ws) m_Ws->Answered();
    answer.TryComplete(taken);
}

void WebSocketModule::ForgetAnswers() {
    // A closed connection answers nothing more; the waits end refused.
    auto waiting = std::move(m_Receipts);
    // The waits were moved out so that a resumed sender may file a new receipt without disturbing
    // the loop; clearing makes the moved-from map surely empty.
    m_Receipts.clear();
    for (auto& [receipt, answer] : waiting) answer.TryComplete(false);
}

Engine::Task<bool> WebSocketModule::SubscribeAsync() {
    // CONNECT asks for no receipt: true here means only that it was sent. The SUBSCRIBE after it
    // carries the receipt that decides the result.
    const bool connected = co_await SendFrame(Frame("CONNECT", {{"accept-version", "1.2"}, {"host", ""}}));
    bool done = false;
    if (connected)
        done = co_await SendAnswered(Frame("SUBSCRIBE", {{"id", "sub-0"}, {"destination", "/topic/" + m_PlayerId}}));
    if (done)
        Engine::Log::Info("#WebSocket# Successfully established connection to websocket server");
    else if (m_Leaving)
        // The game closed the channel on purpose (a mission began, the game paused) before its answer came.
        Engine::Log::Info("#WebSocket# The connection was closed before its subscription was answered");
    else if (!connected)
        Engine::Log::Error("#WebSocket# Couldn't connect to websocket server!");
    else
        Engine::Log::Error("#WebSocket# Couldn't subscribe to room on websocket server");
    // Published on success and failure alike, since Subscribe drops the task and its callers learn
    // the result only from this event.
    Publish(Engine::New<WebsocketSubscribedEvent>(done));
    co_return done;
}

void WebSocketModule::Subscribe() { SubscribeAsync().Forget(); }

Engine::Task<bool> WebSocketModule::JoinChannelAsync(std::string channelName, std::string newestMessageTimestamp) {
    Engine::Log::Info("#WebSocket# Joining channel {}, newest message at {}", channelName, newestMessageTimestamp);
    const std::string history = "/user/topic/" + channelName;
    // For channel "room" this is "sub-user-room" on "/user/topic/room", and the live one is
    // "sub-room" on "/topic/room". LeaveChannelAsync builds the same ids, so both methods must
    // change together.
    if (!co_await SendAnswered(Frame("SUBSCRIBE", {{"id", "sub-user-" + channelName}, {"destination", history}}))) {
        LogFailure("#WebSocket# ERROR, cant join channel " + history);
        co_return false;
    }
    const std::string live = "/topic/" + channelName;
    if (!co_await SendAnswered(
            Frame("SUBSCRIBE",
                  {{"id", "sub-" + channelName}, {"destination", live}, {"lastMessageId", newestMessageTimestamp}}))) {
        LogFailure("#WebSocket# ERROR, cant join channel " + live);
        co_return false;
    }
    Engine::Log::Info("#WebSocket# Joined channel {}", channelName);
    co_return true;
}

Engine::Task<bool> WebSocketModule::LeaveChannelAsync(std::string channelName) {
    Engine::Log::Info("#WebSocket# Leaving channel {}", channelName);
    for (const std::string& id : {"sub-user-" + channelName, "sub-" + channelName}) {
        // The first refusal ends the leaving, and the second id is then not tried.
        if (!co_await SendAnswered(Frame("UNSUBSCRIBE", {{"id", id}}))) {
            LogFailure("#WebSocket# ERROR, cant leave channel " + id);
            co_return false;
        }
    }
    Engine::Log::Info("#WebSocket# Left channel {}", channelName);
    co_return true;
}

Engine::Task<bool> WebSocketModule::SendChatMessageAsync(std::string channelName,
                                                         Engine::Ref<CoreChatMessage> message) {
    const bool sent =
        co_await SendAnswered(Frame("SEND", {{"destination", "/msg/" + channelName}}, message->Write().Dump()));
    if (!sent) LogFailure("#WebSocket# ERROR, cant send message in channel " + channelName);
    co_return sent;
}

void WebSocketModule::Disconnect() {
    // Set before closing, so that errors and cut waits which the close brings about are logged as
    // intended.
    m_Leaving = true;
    if (m_Ws) m_Ws->Close();
}

void WebSocketModule::LogFailure(const std::string& line) const {
    // An exchange that the game's own close cut short is no fault of the link's.
    if (m_Leaving)
        Engine::Log::Info("{} (the game closed the connection)", line);
    else
        Engine::Log::Error("{}", line);
}

void WebSocketModule::OnOpen() {
    if (autoSubscribe) Subscribe();
}

void WebSocketModule::OnMessage(const std::string& text) { Dispatch(*StompMessageSerializer::Deserialize(text)); }

void WebSocketModule::Dispatch(const StompMessage& frame) {
    // The receipt's number alone finds the waiting sender; the frame's body plays no part.
    if (frame.Command() == "RECEIPT") return Answer(frame["receipt-id"], true);
    if (frame.Command() == "ERROR") {
        Engine::Log::Warning("#WebSocket# The server refused a frame: {}", frame["message"]);
        return Answer(frame["receipt-id"], false);
    }
    if (frame.Command() != "MESSAGE") return;
    // Kept in a local because the segments are views into it, and operator[] returns a temporary
    // string.
    const std::string destination = frame["destination"];
    const std::vector<std::string_view> segments = StompHelper::SplitAt(destination, '/');
    // The leading slash makes segment 0 empty: "/topic/room" has three segments with the name at
    // 2, "/user/topic/room" has four with the name at 3.
    if (segments.size() < 3) return;
    // Tested before the channel cases, or a command on the player's own topic would be parsed as a
    // chat message.
    if (Engine::EqualsIgnoringCase(segments[2], m_PlayerId)) return PublishCommand(frame.Body());
    if (Engine::EqualsIgnoringCase(segments[1], "user")) {
        if (segments.size() < 4) return;
        // The "user" form carries a channel's history, so its body goes to the parser for several
        // messages, not for one.
        return chatParser->ParseMessages(std::string(segments[3]), frame.Body());
    }
    chatParser->ParseMessage(std::string(segments[2]), frame.Body());
}

void WebSocketModule::PublishCommand(const std::string& body) {
    Engine::Log::Info("#WebSocket# Received Server Command: {}", body);
    // A body that is no number is logged above but raises no event.
    if (auto code = ReadCommandCode(body)) Publish(Engine::New<ServerCommandReceivedEvent>(*code));
}

void WebSocketModule::OnError(const std::string& message) {
    // A channel the game is closing may end in a cut stream: that is the close, not a fault. Otherwise a phone's
    // network comes and goes; the channel's manager connects again.
    if (m_Leaving) return Engine::Log::Info("#WebSocket# The closing connection ended: {}", message);
    Engine::Log::Warning("#WebSocket# Connection error: {}", message);
}

void WebSocketModule::OnClose(uint16_t code, const std::string& reason) {
    Engine::Log::Info("#WebSocket# Connection closed {}, {}", code, reason);
    // Waits end before the event goes out, so a listener that connects again starts with no
    // receipts of the old connection.
    ForgetAnswers();
    Publish(Engine::New<WebsocketClosedEvent>(code));
}

}  // namespace Tarnwick::Core
