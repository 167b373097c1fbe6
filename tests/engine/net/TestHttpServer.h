#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/TestCertificate.h"

namespace Engine::Testing {

/// A one-thread HTTP/1.1 server on a loopback port, plain or TLS, answering each request through a handler.
class TestHttpServer {
public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // names in lower case
    };
    struct Reply {
        int status = 200;
        std::string body;
        /// Holds the connection open without answering, until the server stops.
        bool hang = false;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit TestHttpServer(Handler handler, const TestCertificate* tls = nullptr);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return m_Port; }
    std::string url(const std::string& path = "/") const;
    std::vector<Request> received() const;

private:
    void Serve();
    void Answer(int connection);

    Handler m_Handler;
    void* m_Tls = nullptr;  // SSL_CTX
    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    mutable std::mutex m_Mutex;
    std::vector<Request> m_Received;
    std::thread m_Thread;
};

}  // namespace Engine::Testing
