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
/// through one handler, a thread per connection, one request per connection.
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

private:
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void Accept();
    void Serve(int connection);
    /// Joins the threads of connections that have ended, so that a long run keeps no dead threads.
    void ReapEnded();

    FormReply Answer(int connection, const FormPost& post);

    Handler m_Handler;
    Upgrade m_Upgrade;
    int m_Listener = -1;
    uint16_t m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::thread m_Acceptor;
    std::mutex m_Mutex;
    std::vector<Connection> m_Connections;
};

}  // namespace Kelvo::Local
