#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"

namespace HttpResendTestSample {
using namespace Engine;

/// A server that keeps each connection open after its first reply and drops it, unanswered, at the second
/// request: the client's next request on a reused connection dies after it was read.
class DroppingServer {
public:
    DroppingServer() {
        m_Listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_Listener, 8);
        ::getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~DroppingServer() {
        m_Stop = true;
        m_Thread.join();
        ::close(m_Listener);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }
    int posts() const { return m_Posts; }

private:
    void Serve() {
        while (!m_Stop) {
            pollfd waiting{m_Listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(m_Listener, nullptr, nullptr);
            for (int request = 0; ReadRequest(connection); ++request) {
                if (request > 0) break;
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(connection);
        }
    }
    bool ReadRequest(int connection) {
        std::string data;
        char chunk[4096];
        while (data.find("\r\n\r\n") == std::string::npos) {
            pollfd waiting{connection, POLLIN, 0};
            if (m_Stop || ::poll(&waiting, 1, 2000) <= 0) return false;
            const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0) return false;
            data.append(chunk, static_cast<size_t>(got));
        }
        if (data.starts_with("POST")) ++m_Posts;
        return true;
    }

    int m_Listener = -1;
    uint16_t m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Posts{0};
    std::thread m_Thread;
};

HttpResponse Exchange(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> result;
    client.Send(std::move(request), [&](const HttpResponse& response) { result = response; });
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !result && std::chrono::steady_clock::now() < until;) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result.value_or(HttpResponse{});
}

TEST(HttpClient, APostIsNeverSentAgainSilentlyWhenAReusedConnectionDies) {
    DroppingServer server;
    HttpClient client;
    EXPECT_TRUE(Exchange(client, HttpRequest::Get(server.url("/warm"))).succeeded());
    const HttpResponse posted =
        Exchange(client, HttpRequest::PostForm(server.url("/0-1-0/processbuffer"), {{"a", "1"}}));
    EXPECT_TRUE(posted.succeeded()) << "a POST goes on a connection of its own: " << posted.error;
    EXPECT_EQ(server.posts(), 1);
}

}  // namespace HttpResendTestSample
