/*
 * Speaks just enough HTTP/1.1 over a plain blocking socket to send one form to the loopback server
 * and read the reply to its end. The other functions build what Post sends or pick values out of
 * the body it returns, and an empty body stands for no reply.
 */
#include "BenchHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"

namespace Kelvo::Bench {

std::string Post(uint16_t port, const std::string& path, const std::string& body) {
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(connection);
        return {};
    }
    // "Connection: close" asks the server to close after replying, which is how the loop below
    // knows that the reply is complete.
    const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                                "application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
    ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char chunk[16384];
    // Ends at 0, when the server has closed, and at -1 on an error; what came until then is kept.
    for (ssize_t got; (got = ::recv(connection, chunk, sizeof chunk, 0)) > 0;)
        reply.append(chunk, static_cast<size_t>(got));
    ::close(connection);
    // The body starts after the first blank line, four bytes on. The status line is not looked at,
    // so callers judge success by the body.
    const size_t head = reply.find("\r\n\r\n");
    return head == std::string::npos ? std::string() : reply.substr(head + 4);
}

// The token is issued with the same key the benchmarks give their server. The player id stays
// empty, as this reply is read only for its token.
Account SignIn(uint16_t port, const std::string& name) {
    const Engine::Json signedIn = Engine::Json::Parse(
        Post(port, std::string(kVersionPath) + "registerorlogin",
             Engine::UrlForm::Encode({{"password", Local::GameServerSettings().registrationPass},
                                      {"firebaseToken", Local::IdentityToken::Issue(kIdentityKey, name)}})));
    return Account{signedIn.Find("token")->AsString(), {}};
}

// For "bc3-1" this gives an array of one object, with Item1 "bufferInfo" and Item2 holding the
// bufferId.
std::string BufferBatch(const std::string& bufferId) {
    Engine::Json batch = Engine::Json::Array();
    Engine::Json info = Engine::Json::Object();
    info["Item1"] = "bufferInfo";
    info["Item2"]["bufferId"] = bufferId;
    batch.Add(info);
    return batch.Dump();
}

// Gives "0", the version of a client that has none yet, when the reply names no timestamp.
std::string ConfigurationOf(const std::string& reply) {
    const Engine::Json json = Engine::Json::Parse(reply);
    const Engine::Json* configuration = json.Find("configuration");
    const Engine::Json* timestamp = configuration ? configuration->Find("timestamp") : nullptr;
    return timestamp ? std::to_string(timestamp->AsInt()) : "0";
}

// The comma or brace after the 1 matters: without it codes such as 10 or 12 would pass too. An
// empty reply fails.
bool Succeeded(const std::string& reply) {
    // The envelope's code comes first.
    return reply.rfind("{\"id\":1,", 0) == 0 || reply == "{\"id\":1}";
}

// Of four values a share of 0.5 picks index 2, the third smallest. A share of 1 would give index
// 4, which is capped to the last, 3. No values give 0.
double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

}  // namespace Kelvo::Bench
