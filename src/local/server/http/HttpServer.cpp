/*
 * Serves HTTP over blocking Boost.Asio sockets: one thread accepts, and each connection gets a
 * thread that reads one request, picks a route by path prefix, sends the reply and ends. The
 * accept thread keeps the connections in a list under a mutex and joins the finished ones before
 * it adds another. `Stop` raises an atomic flag that the accept loop, stalled replies and the
 * sending loop watch, then joins the threads. Routes are read without a lock, so they have to be
 * in place before `Start`.
 */
#include "local/server/http/HttpServer.h"

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <fstream>
#include <list>
#include <mutex>
#include <thread>

namespace Kelvo::Local {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr size_t kChunk = 4096;

// Beast supplies the reason phrase, so 404 gives "HTTP/1.1 404 Not Found" and the line break.
std::string StatusLine(int status) {
    const auto reason = http::obsolete_reason(static_cast<http::status>(status));
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason.data(), reason.size()) + "\r\n";
}

}  // namespace

struct HttpServer::Impl {
    // Declared before the acceptor and the connections, whose sockets are built on it, so that it
    // is destroyed after them. Nothing runs this context, as the socket calls here all block.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::vector<std::pair<std::string, Route>> routes;
    std::thread acceptThread;
    std::mutex mutex;
    struct Connection {
        std::thread thread;
        std::shared_ptr<tcp::socket> socket;
        // Set by the connection's thread as its last step, so a join after it hardly waits.
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<Connection> connections;
    std::atomic<bool> stopping = false;
    uint16_t port = 0;

    const Route* Find(const std::string& path) const {
        const Route* best = nullptr;
        size_t length = 0;
        // With "/a" and "/a/b" registered, "/a/b/c" goes to "/a/b". The `>=` lets an empty prefix
        // match as a catch-all, and of two equal prefixes the later one wins.
        for (const auto& [prefix, route] : routes)
            if (path.starts_with(prefix) && prefix.size() >= length) {
                best = &route;
                length = prefix.size();
            }
        return best;
    }

    void AcceptLoop() {
        while (!stopping) {
            auto socket = std::make_shared<tcp::socket>(io);
            boost::system::error_code error;
            acceptor.accept(*socket, error);
            // The flag is tested again after the accept because the connection that arrives may be
            // the one `Stop` makes to wake this loop.
            if (error || stopping) break;
            auto done = std::make_shared<std::atomic<bool>>(false);
            std::lock_guard lock(mutex);
            ReapFinished();
            connections.push_back({std::thread([this, socket, done] {
                                       Serve(*socket);
                                       *done = true;
                                   }),
                                   socket, done});
        }
    }

    // Call with `mutex` held. It joins just the threads that have raised `done`, so a slow
    // connection never holds up the accept loop here.
    void ReapFinished() {
        for (auto it = connections.begin(); it != connections.end();) {
            if (!*it->done) {
                ++it;
                continue;
            }
            it->thread.join();
            it = connections.erase(it);
        }
    }

    void Serve(tcp::socket& socket) {
        boost::system::error_code error;
        boost::beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(socket, buffer, request, error);
        if (error) return;
        const std::string target(request.target());
        // "/x?a=1" splits into path "/x" and query "a=1"; without a question mark the whole target
        // is the path.
        const size_t question = target.find('?');
        ServerRequest incoming{std::string(request.method_string()), target.substr(0, question),
                               question == std::string::npos ? "" : target.substr(question + 1)};
        const Route* route = Find(incoming.path);
        ServerReply reply = route ? (*route)(incoming) : ServerReply::Text(404, "no such endpoint");
        if (reply.stall) return Hold();
        Send(socket, reply);
        socket.shutdown(tcp::socket::shutdown_both, error);
    }

    // Keeps a stalled connection open without a reply, looking at the flag every 20 ms so that
    // `Stop` can join its thread.
    void Hold() const {
        while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    void Send(tcp::socket& socket, const ServerReply& reply) {
        std::ifstream file;
        int64_t length = static_cast<int64_t>(reply.body.size());
        if (!reply.file.empty()) {
            // Opened at its end so that the position gives the size, then rewound for reading.
            file.open(reply.file, std::ios::binary | std::ios::ate);
            length = static_cast<int64_t>(file.tellg());
            file.seekg(0);
        }
        const std::string header = StatusLine(reply.status) + "Content-Type: " + reply.contentType +
                                   "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
        boost::system::error_code error;
        asio::write(socket, asio::buffer(header), error);
        std::vector<char> chunk(kChunk);
        // A body of 10000 bytes goes out as 4096, 4096 and 1808. A failed write, the header's
        // included, ends the loop, and so does `Stop` between two chunks.
        for (int64_t sent = 0; sent < length && !error && !stopping;) {
            const size_t size = static_cast<size_t>(std::min<int64_t>(kChunk, length - sent));
            if (file.is_open()) {
                file.read(chunk.data(), static_cast<std::streamsize>(size));
            } else {
                std::copy_n(reply.body.data() + sent, size, chunk.data());
            }
            asio::write(socket, asio::buffer(chunk.data(), size), error);
            sent += static_cast<int64_t>(size);
            // The pause follows from the chunk's size: 4096 bytes at 8192 per second wait 500000
            // microseconds.
            if (reply.bytesPerSecond > 0)
                std::this_thread::sleep_for(
                    std::chrono::microseconds(static_cast<int64_t>(size) * 1000000 / reply.bytesPerSecond));
        }
    }
};

HttpServer::HttpServer() : m_Impl(std::make_unique<Impl>()) {}
HttpServer::~HttpServer() { Stop(); }

void HttpServer::AddRoute(std::string prefix, Route route) {
    m_Impl->routes.emplace_back(std::move(prefix), std::move(route));
}

bool HttpServer::Start(uint16_t port) {
    boost::system::error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    m_Impl->acceptor.open(endpoint.protocol(), error);
    // Has to be set before the bind to have an effect on it. After a failure the remaining steps
    // are skipped.
    if (!error) m_Impl->acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) m_Impl->acceptor.bind(endpoint, error);
    if (!error) m_Impl->acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) return false;
    // Asked of the socket, since with port 0 the system has chosen the number.
    m_Impl->port = m_Impl->acceptor.local_endpoint().port();
    m_Impl->stopping = false;
    m_Impl->acceptThread = std::thread([this] { m_Impl->AcceptLoop(); });
    return true;
}

void HttpServer::Stop() {
    // Makes a second call, or the destructor's call after an explicit `Stop`, do nothing.
    if (!m_Impl->acceptThread.joinable()) return;
    m_Impl->stopping = true;
    boost::system::error_code error;
    // Wakes the blocking accept: shutting the acceptor alone does not on every system.
    {
        tcp::socket wake(m_Impl->io);
        wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), m_Impl->port), error);
    }
    // Once this thread has ended no connection can be added, so the list taken below is complete.
    m_Impl->acceptThread.join();
    m_Impl->acceptor.close(error);
    std::list<Impl::Connection> connections;
    {
        std::lock_guard lock(m_Impl->mutex);
        connections.swap(m_Impl->connections);
    }
    for (auto& connection : connections) {
        // Wakes a thread blocked in a read or write on this socket, which the join would otherwise
        // wait for.
        connection.socket->shutdown(tcp::socket::shutdown_both, error);
        connection.thread.join();
    }
    m_Impl->acceptor = tcp::acceptor(m_Impl->io);
}

uint16_t HttpServer::port() const { return m_Impl->port; }
std::string HttpServer::address() const { return "http://127.0.0.1:" + std::to_string(m_Impl->port); }

}  // namespace Kelvo::Local
