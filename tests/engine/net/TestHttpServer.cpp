#include "engine/net/TestHttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Engine::Testing {

namespace {

/// Reads and writes one connection, through TLS when it has a session.
struct Channel {
    int fd;
    SSL* ssl = nullptr;

    long Read(char* buffer, size_t size) {
        return ssl ? SSL_read(ssl, buffer, static_cast<int>(size)) : ::read(fd, buffer, size);
    }
    void Write(const std::string& data) {
        if (ssl)
            SSL_write(ssl, data.data(), static_cast<int>(data.size()));
        else
            (void)!::write(fd, data.data(), data.size());
    }
};

SSL_CTX* MakeTlsContext(const TestCertificate& certificate) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    BIO* certificateText = BIO_new_mem_buf(certificate.certificatePem.data(), -1);
    BIO* keyText = BIO_new_mem_buf(certificate.keyPem.data(), -1);
    X509* x509 = PEM_read_bio_X509(certificateText, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyText, nullptr, nullptr, nullptr);
    SSL_CTX_use_certificate(context, x509);
    SSL_CTX_use_PrivateKey(context, key);
    X509_free(x509);
    EVP_PKEY_free(key);
    BIO_free(certificateText);
    BIO_free(keyText);
    return context;
}

bool ReadRequest(Channel& channel, TestHttpServer::Request& request) {
    std::string data;
    char buffer[4096];
    size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        long got = channel.Read(buffer, sizeof buffer);
        if (got <= 0) return false;
        data.append(buffer, static_cast<size_t>(got));
    }
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    request.method = first.substr(0, first.find(' '));
    request.path = first.substr(request.method.size() + 1, first.rfind(' ') - request.method.size() - 1);
    for (size_t at = lineEnd; at != std::string::npos && at < head.size();) {
        size_t next = head.find("\r\n", at + 2);
        std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        at = next;
    }
    size_t length = request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < length) {
        long got = channel.Read(buffer, sizeof buffer);
        if (got <= 0) return false;
        request.body.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

}  // namespace

TestHttpServer::TestHttpServer(Handler handler, const TestCertificate* tls) : m_Handler(std::move(handler)) {
    if (tls) m_Tls = MakeTlsContext(*tls);
    m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_Listener, 16) != 0)
        throw std::runtime_error("test server cannot listen");
    getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
    m_Stop = true;
    m_Thread.join();
    close(m_Listener);
    if (m_Tls) SSL_CTX_free(static_cast<SSL_CTX*>(m_Tls));
}

std::string TestHttpServer::url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", m_Tls ? "https" : "http", m_Port, path);
}

std::vector<TestHttpServer::Request> TestHttpServer::received() const {
    std::lock_guard lock(m_Mutex);
    return m_Received;
}

void TestHttpServer::Serve() {
    while (!m_Stop) {
        pollfd waiting{m_Listener, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        int connection = accept(m_Listener, nullptr, nullptr);
        if (connection < 0) continue;
        Answer(connection);
        close(connection);
    }
}

void TestHttpServer::Answer(int connection) {
    Channel channel{connection};
    if (m_Tls) {
        channel.ssl = SSL_new(static_cast<SSL_CTX*>(m_Tls));
        SSL_set_fd(channel.ssl, connection);
    }
    Request request;
    if ((!channel.ssl || SSL_accept(channel.ssl) == 1) && ReadRequest(channel, request)) {
        {
            std::lock_guard lock(m_Mutex);
            m_Received.push_back(request);
        }
        Reply reply = m_Handler(request);
        while (reply.hang && !m_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!reply.hang)
            channel.Write(
                fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nX-Test: yes\r\nConnection: close\r\n\r\n{}",
                            reply.status, reply.body.size(), reply.body));
    }
    if (channel.ssl) {
        SSL_shutdown(channel.ssl);
        SSL_free(channel.ssl);
    }
}

}  // namespace Engine::Testing
