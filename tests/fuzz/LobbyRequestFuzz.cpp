// A run of requests to the lobby service from anyone on the network: each line of the input is a verb, a space
// and the request's JSON; "@a" and "@b" in a request stand for the sign-in secrets of two players, "@lobby" for
// the id of the lobby the input made last (as a quoted text). Every request
// is answered with a JSON object, a refusal with its status and a "lobbyError", and the service's listing still
// reads afterwards. The service is cleared after each input, so no input changes what the next one meets.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "local/server/lobby/LobbyRequests.h"
#include "local/server/lobby/LobbyService.h"

using namespace Kelvo::Local;

namespace {

constexpr int kMostRequests = 16;

LobbyService& Service() {
    static double now = 1000;
    static LobbyService service([] { return now += 0.25; });
    return service;
}

void Replace(std::string& request, std::string_view stand, const std::string& by) {
    for (size_t at = 0; (at = request.find(stand, at)) != std::string::npos; at += by.size())
        request.replace(at, stand.size(), by);
}

/// The request with its stand-ins replaced.
std::string Expand(std::string request, const std::string& lobbyId) {
    Replace(request, "@lobby", Engine::Json(lobbyId).Dump());
    Replace(request, "@a", "\"fuzz-secret-a\"");
    Replace(request, "@b", "\"fuzz-secret-b\"");
    return request;
}

/// Checks the reply's form; gives the body.
Engine::Json CheckReply(const FormReply& reply) {
    Engine::Json body = Engine::Json::Parse(reply.body);  // a reply that is not JSON throws: a crash
    if (body.kind() != Engine::JsonKind::Object) std::abort();
    if (reply.status != 200 && (reply.status < 400 || reply.status > 499 || !body.Find("lobbyError"))) std::abort();
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string lobbyId;
    for (int count = 0; !input.empty() && count < kMostRequests; ++count) {
        const size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        const size_t space = line.find(' ');
        const std::string_view verb = line.substr(0, space);
        const std::string request =
            space == std::string_view::npos ? "" : Expand(std::string(line.substr(space + 1)), lobbyId);
        const Engine::Json body = CheckReply(LobbyRequest(Service(), verb, request));
        if (const Engine::Json* id = verb == "create" ? body.Find("id") : nullptr) lobbyId = id->AsString();
    }
    (void)Service().List().Dump();
    Service().Clear();
    return 0;
}
