#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/data/Bytes.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// The states of a socket, with the numbers the push channel reports.
enum class WebSocketState : uint8_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

/// A web-socket client (ws:// and wss://) whose I/O runs on a thread of its own. Notifications wait until `Poll`
/// hands them to the main loop, in the order they happened. The object can connect again after a close.
class WebSocket {
public:
    /// Close codes of the protocol the client reports itself.
    static constexpr uint16_t kNoStatus = 1005;  // the peer closed without a code
    static constexpr uint16_t kAbnormal = 1006;  // the connection was lost without a close
    static constexpr uint16_t kTlsFailure = 1015;
    /// How long an owed answer may be in coming before the connection counts as lost.
    static constexpr std::chrono::milliseconds kAnswerTimeout{30000};

    WebSocket();
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    void SetUrl(std::string url);
    /// HTTP Basic credentials, sent with the opening handshake without waiting for a challenge.
    void SetBasicCredentials(std::string user, std::string password);
    /// A cookie of the opening handshake; one of the same name is replaced. A name or value holding a separator
    /// or a line break throws `std::invalid_argument`.
    void SetCookie(const std::string& name, std::string value);
    /// Replaces normal certificate validation of wss:// (see `HttpRequest::validateCertificate`).
    void SetCertificateCheck(std::function<bool(const Bytes& der)> check);
    /// Also allows TLS 1.0 and 1.1, which some local test servers still speak.
    void AllowOldTls(bool allow);
    /// Replaces `kAnswerTimeout` from the next connection on.
    void SetAnswerTimeout(std::chrono::milliseconds limit);

    /// Starts connecting in the background when the socket is closed; otherwise does nothing.
    void Connect();
    /// Starts the closing handshake; without a code the close is reported as `kNoStatus`.
    void Close(uint16_t code = 0, std::string reason = {});
    /// Sends one text message (NUL bytes included); `done` hears whether it went out, on the main loop.
    void Send(std::string text, std::function<void(bool sent)> done = {});

    /// `Send` as a task that ends with whether the message went out.
    Task<bool> SendAsync(std::string text);

    /// The state now, as the I/O thread sees it.
    WebSocketState state() const;
    bool IsOpen() const { return state() == WebSocketState::Open; }

    /// An answer the peer owes to a message sent (as a protocol above reckons it), until `Answered`; a close
    /// forgets them all. A peer that owes answers and gives none of them within the answer time-out has its
    /// connection ended as lost (`Failed`, then `Closed` with `kAbnormal`), so that nobody waits for it forever.
    void ExpectAnswer();
    void Answered();
    /// Whether the socket is opening, has messages not yet out, or waits for an answer.
    bool awaiting() const;
    /// Whether something happened that `Poll` has not delivered yet.
    bool hasNews() const;
    /// Whether a live socket is awaiting, as the driver's clock asks before it lets time pass.
    static bool AnyAwaiting();
    /// True unless an awaiting socket has nothing to deliver yet.
    static bool SettleAll();

    /// Delivers what happened since the last call. The shared frame loop calls it when `JoinFrame` was used.
    void Poll();
    void JoinFrame();

    Event<> Opened;
    Event<const std::string&> MessageReceived;
    Event<const std::string&> Failed;
    Event<uint16_t, const std::string&> Closed;

private:
    /// Tells the connection how many more or fewer answers it is owed.
    void Owe(int change);

    struct Impl;
    std::shared_ptr<Impl> m_Impl;
    int m_FrameStep = -1;
    int m_Unsent = 0;
    int m_Awaited = 0;
};

}  // namespace Engine
