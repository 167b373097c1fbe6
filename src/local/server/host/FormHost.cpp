/*
 * Answers HTTP requests on the loopback interface with a fixed group of worker threads, one
 * request to a connection. A worker polls the shared listener, accepts, parses the request into a
 * FormPost and writes back what the handler returns. A WebSocket upgrade moves to a thread of its
 * own, so a long-lived socket does not hold up a worker. Those threads are listed in m_Connections
 * under m_Mutex, and Stop joins the workers before it empties that list, because it is the workers
 * that add to it.
 */
#include "local/server/host/FormHost.h"

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Kelvo::Local {

namespace {

// Checked before each read, so the buffer can pass it by at most one 8192-byte chunk.
constexpr size_t kMaxHead = 64 * 1024;

// The unsigned char parameter matters: tolower is undefined for negative values, which bytes above
// 127 can be in a plain char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// False covers a peer that closed, an error and the receive timeout set in Serve alike.
bool ReadMore(int connection, std::string& into) {
    char chunk[8192];
    const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    into.append(chunk, static_cast<size_t>(got));
    return true;
}

/// Reads the head and the body of one request; false when the peer went away or sent something unreadable.
bool ReadPost(int connection, FormPost& post, int& refusal) {
    std::string data;
    size_t headEnd;
    // The whole buffer is searched again after each read, so a blank line split between two chunks
    // is still found.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead || !ReadMore(connection, data)) return false;
    }
    const std::string head = data.substr(0, headEnd);
    size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    // The first and last spaces bound the path: "POST /a?b=1 HTTP/1.1" has them at 4 and 11,
    // giving "/a?b=1", which is then cut to "/a". A line with a single space is rejected.
    const size_t space1 = first.find(' '), space2 = first.rfind(' ');
    if (space1 == std::string::npos || space2 <= space1) return false;
    post.method = first.substr(0, space1);
    post.path = first.substr(space1 + 1, space2 - space1 - 1);
    if (const size_t query = post.path.find('?'); query != std::string::npos) post.path.resize(query);
    // lineEnd sits on the line break before the next header. The last header has no break after
    // it, since the head was cut there, so npos ends the loop.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line =
            head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        if (const size_t colon = line.find(':'); colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // Names are stored in lower case, which the lookups of "content-length" and "upgrade"
            // depend on. A repeated header keeps its last value.
            post.headers[Lower(line.substr(0, colon))] = value;
        }
        lineEnd = next;
    }
    size_t length = 0;
    if (auto found = post.headers.find("content-length"); found != post.headers.end()) {
        // stoul throws both when no number can be read and when it does not fit.
        try {
            length = std::stoul(found->second);
        } catch (const std::exception&) {
            return false;
        }
    }
    if (length > FormHost::kMaxBody) {
        // Returning true with a refusal set lets Serve answer with the status; the body is left
        // unread.
        refusal = 413;
        return true;
    }
    // The reads for the head may already have taken in part of the body, so that part is kept and
    // only the rest is awaited.
    post.body = data.substr(headEnd + 4);
    while (post.body.size() < length)
        if (!ReadMore(connection, post.body)) return false;
    // Drops bytes beyond the declared length; without the header the body is empty.
    post.body.resize(length);
    return true;
}

// send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a vanished peer into a
// failed call instead of a SIGPIPE that could end the process.
bool SendAll(int connection, std::string_view text, int flags) {
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t wrote = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL | flags);
        if (wrote <= 0) return false;
        sent += static_cast<size_t>(wrote);
    }
    return true;
}

void Write(int connection, const FormReply& reply) {
    // The head goes first and the body after it, so that a long body is never copied behind the head.
    const std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                             " Reply\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    // MSG_MORE tells the kernel that more follows, so the head can share a packet with the start
    // of the body.
    if (SendAll(connection, head, MSG_MORE)) SendAll(connection, reply.body, 0);
}

bool IsUpgrade(const FormPost& post) {
    auto upgrade = post.headers.find("upgrade");
    return upgrade != post.headers.end() && Lower(upgrade->second) == "websocket";
}

}  // namespace

FormHost::FormHost(Handler handler) : m_Handler(std::move(handler)) {}

// The threads must be joined first, because destroying a joinable std::thread terminates the
// program.
FormHost::~FormHost() { Stop(); }

// Port 0 lets the system choose a free port; getsockname then fetches the actual one for m_Port.
bool FormHost::Start(uint16_t port) {
    m_Listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_Listener < 0) return false;
    int yes = 1;
    ::setsockopt(m_Listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (::bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_Listener, 128) != 0 ||
        ::getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_Listener);
        // The value -1 marks the host as not running, which makes Stop return at once.
        m_Listener = -1;
        return false;
    }
    m_Port = ntohs(address.sin_port);
    // Every worker waits on the listener; the one whose accept succeeds serves, the others find nothing.
    ::fcntl(m_Listener, F_SETFL, ::fcntl(m_Listener, F_GETFL) | O_NONBLOCK);
    // Cleared before the workers start, or they would leave their loop immediately after an
    // earlier Stop.
    m_Stop = false;
    for (int i = 0; i < kWorkers; ++i) m_Workers.emplace_back([this] { Work(); });
    return true;
}

void FormHost::Stop() {
    if (m_Listener < 0) return;
    m_Stop = true;
    ::shutdown(m_Listener, SHUT_RDWR);
    // The listener is closed only after this, so no worker can poll a descriptor number that has
    // been reused.
    for (std::thread& worker : m_Workers) worker.join();
    m_Workers.clear();
    ::close(m_Listener);
    m_Listener = -1;
    std::vector<Connection> connections;
    {
        std::lock_guard lock(m_Mutex);
        connections.swap(m_Connections);
    }
    // Joined outside the lock; each join waits until that connection's upgrade handler has
    // returned.
    for (Connection& connection : connections) connection.thread.join();
}

void FormHost::Work() {
    while (!m_Stop) {
        pollfd waiting{m_Listener, POLLIN, 0};
        // The 100 ms limit bounds how long an idle worker takes to notice m_Stop.
        if (::poll(&waiting, 1, 100) <= 0) continue;
        const int connection = ::accept(m_Listener, nullptr, nullptr);
        if (connection >= 0) Serve(connection);
    }
}

// Takes over the socket, which the new thread closes when the upgrade handler is done. The done
// flag is shared by the thread and its list entry, and is set last, so a join after it hardly
// waits.
void FormHost::Adopt(int connection, FormPost upgrade) {
    ReapEnded();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(m_Mutex);
    m_Connections.push_back(Connection{std::thread([this, connection, upgrade = std::move(upgrade), done] {
                                           // An exception leaving the thread function would
                                           // terminate the whole process.
                                           try {
                                               if (auto refusal = m_Upgrade(connection, upgrade);
                                                   refusal && !refusal->drop)
                                                   Write(connection, *refusal);
                                           } catch (const std::exception& e) {
                                               Engine::Log::Error("#LocalServer# a web socket failed: {}", e.what());
                                           }
                                           ::close(connection);
                                           *done = true;
                                       }),
                                       done});
}

// Runs at each new upgrade, so ended threads do not pile up until Stop. Unfinished ones are
// skipped, never waited for.
void FormHost::ReapEnded() {
    std::lock_guard lock(m_Mutex);
    std::erase_if(m_Connections, [](Connection& connection) {
        if (!*connection.done) return false;
        connection.thread.join();
        return true;
    });
}

void FormHost::Serve(int connection) {
    // Limits each single receive to 30 seconds, so a silent peer gives its worker back.
    timeval limit{30, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    FormPost post;
    int refusal = 0;
    const bool read = ReadPost(connection, post, refusal);
    // Returns without closing, because the socket now belongs to the adopted thread.
    if (read && !refusal && m_Upgrade && IsUpgrade(post)) return Adopt(connection, std::move(post));
    if (read) {
        try {
            FormReply reply =
                refusal ? FormReply{refusal, R"({"message":"request too large","path":""})"} : m_Handler(post);
            // A reply marked drop closes the connection with nothing sent.
            if (!reply.drop) Write(connection, reply);
        } catch (const std::exception& e) {
            Engine::Log::Error("#LocalServer# {} failed: {}", post.path, e.what());
            Write(connection, FormReply{500, R"({"message":"internal error","path":""})"});
        }
    }
    ::close(connection);
}

}  // namespace Kelvo::Local
