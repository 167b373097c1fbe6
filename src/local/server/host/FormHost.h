#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Kelvo::Local {

/// A POST as the game server reads it: path, headers (names in lower case) and the whole body.
struct FormPost {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
};

/// What the game server answers; `drop` closes the connection without a reply, as a lost reply looks.
struct FormReply {
    int status = 200;
    std::string body;
    bool drop = false;
};

/// The game server's HTTP side on the loopback interface: it reads each request with its body and answers it
/// through one handler, one request per connection. A fixed set of workers takes the connections, so that no
/// request waits for a thread to be made; a web socket gets a thread of its own for as long as it is open.
class FormHost {
public:
    using Handler = std::function<FormReply(const FormPost&)>;
    /// Takes a connection whose request asks for a web socket: gives the reply that refuses it, or none once it
    /// has served the connection to its end. The connection stays the host's to close.
    using Upgrade = std::function<std::optional<FormReply>(int connection, const FormPost&)>;

    explicit FormHost(Handler handler);
    ~FormHost();
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;

    /// Listens on 127.0.0.1 at `port` (0 picks a free one); false when it cannot.
    bool Start(uint16_t port = 0);
    void Stop();
    /// Set before `Start`.
    void SetUpgrade(Upgrade upgrade) { m_Upgrade = std::move(upgrade); }
    uint16_t port() const { return m_Port; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    /// Bodies beyond this size are refused with 413.
    static constexpr size_t kMaxBody = 4 * 1024 * 1024;
    /// Requests served at the same time.
    static constexpr int kWorkers = 32;

private:
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void Work();
    void Serve(int connection);
    /// Serves a web socket on a thread of its own, which closes the connection at the end.
    void Adopt(int connection, FormPost upgrade);
    /// Joins the threads of sockets that have ended, so that a long run keeps no dead threads.
    void ReapEnded();

    Handler m_Handler;
    Upgrade m_Upgrade;
    int m_Listener = -1;
    uint16_t m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::vector<std::thread> m_Workers;
    std::mutex m_Mutex;
    std::vector<Connection> m_Connections;
};

}  // namespace Kelvo::Local
