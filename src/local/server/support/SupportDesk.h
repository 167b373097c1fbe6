#pragma once
#include <string_view>

#include "engine/data/Json.h"
#include "local/server/host/FormHost.h"

namespace Kelvo::Local {

class GameDatabase;
class GameServer;

/// The support desk's web interface beside the game server: it files the issues that the game sends, such as a
/// request to delete an account, once their Basic credential matches the desk's setting.
///   POST /desk/v1/tarnwick/issues?platform-type=android   multipart form: platform-type, email, title,
///                                                          message-body, custom_fields
class SupportDesk {
public:
    static constexpr std::string_view kPrefix = "/desk/";
    static constexpr std::string_view kIssues = "/desk/v1/tarnwick/issues";
    /// The name under which the control's faults reach the desk (`server status desk 503`).
    static constexpr std::string_view kFaults = "desk";

    static FormReply Answer(GameServer& server, const FormPost& post);
    /// Every issue filed, oldest first: its id, when it came and its fields.
    static Engine::Json Issues(GameDatabase& database);

private:
    static bool Authorized(const GameServer& server, const FormPost& post);
    static void EnsureTable(GameDatabase& database);
};

}  // namespace Kelvo::Local
