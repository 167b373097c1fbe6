#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelvo::Local {

/// One request as a route sees it: the method, the path without its query, and the query text.
struct ServerRequest {
    std::string method;
    std::string path;
    std::string query;
};

/// What a route answers: a status and a body from memory or from a file, optionally sent slowly, or
/// nothing at all (the connection is held open and then dropped, as a stalled host would).
struct ServerReply {
    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string body;
    std::filesystem::path file;
    /// 0 sends at full speed.
    int64_t bytesPerSecond = 0;
    bool stall = false;

    static ServerReply Text(int status, std::string body) {
        ServerReply reply;
        reply.status = status;
        reply.contentType = "text/plain";
        reply.body = std::move(body);
        return reply;
    }
};

/// The local server's HTTP side on the loopback interface: routes by path prefix, each connection served on
/// a thread of its own, one request per connection. Routes are called on those threads.
class HttpServer {
public:
    using Route = std::function<ServerReply(const ServerRequest&)>;

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Add routes before `Start`; the longest matching prefix answers, unknown paths get 404.
    void AddRoute(std::string prefix, Route route);
    /// Listens on 127.0.0.1 at `port` (0 picks a free one); false when it cannot.
    bool Start(uint16_t port = 0);
    /// Refuses new connections and ends the running ones.
    void Stop();
    uint16_t port() const;
    /// "http://127.0.0.1:PORT".
    std::string address() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Kelvo::Local
