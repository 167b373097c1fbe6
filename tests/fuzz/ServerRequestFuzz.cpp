// A request to the local server from anyone on the machine. The input is the path after the version, a line
// feed, then the body; "@token" in the body stands for a signed-in player's session. Every request gets an
// envelope or an HTTP error, never a crash, and the player stays signed in with the same id.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"

using namespace Kelvo::Local;

namespace {

constexpr const char* kKey = "fuzz identity key";

struct Player {
    std::string token;
    std::string id;
};

FormReply Post(GameServer& server, const std::string& endpoint, const std::string& body) {
    return server.Handle(FormPost{"POST", "/0-1-0/" + endpoint, {}, body});
}

std::string PlayerIdOf(GameServer& server, const std::string& token) {
    const FormReply reply = Post(server, "getplayerdata", "token=" + token);
    const Engine::Json json = Engine::Json::Parse(reply.body);
    if (json.Find("id")->AsInt() != 1) return {};
    return json.Find("playerData")->Find("playerId")->AsString();
}

Player SignIn(GameServer& server) {
    const std::string identity = IdentityToken::Issue(kKey, "fuzz");
    const FormReply reply =
        Post(server, "registerorlogin",
             Engine::UrlForm::Encode({{"password", server.settings().registrationPass}, {"firebaseToken", identity}}));
    Player player{Engine::Json::Parse(reply.body).Find("token")->AsString(), {}};
    player.id = PlayerIdOf(server, player.token);
    return player;
}

std::string WithToken(std::string body, const std::string& token) {
    for (size_t at; (at = body.find("@token")) != std::string::npos;) body.replace(at, 6, token);
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameServer server([] {
        GameServerSettings settings;
        settings.identityKey = kKey;
        return settings;
    }());
    static const Player player = SignIn(server);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    const std::string endpoint(input.substr(0, split));
    const std::string body =
        split == std::string_view::npos ? "" : WithToken(std::string(input.substr(split + 1)), player.token);
    const FormReply reply = Post(server, endpoint, body);
    if (reply.status == 200) Engine::Json::Parse(reply.body).Find("id")->AsInt();
    if (PlayerIdOf(server, player.token) != player.id || player.id.empty()) std::abort();
    return 0;
}
