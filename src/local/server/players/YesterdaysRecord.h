#pragma once
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace Kelvo::Local {

struct EndpointCall;

/// A feature's record as it stood when the player's day changed, kept through the new local day. A claim that the
/// player made before midnight may reach the server after the day was dealt anew; it is then paid from here, as
/// the player saw it, and not refused for a task or a day that is gone.
class YesterdaysRecord {
public:
    /// Keeps `record` under `key` for the rest of the call's local day, in place of any kept before; a late claim
    /// keeps the record it changed the same way.
    static void Keep(EndpointCall& call, const std::string& key, const Engine::Json& record);
    /// The record kept today under `key`; none when nothing was kept or it was kept on an earlier day.
    static std::optional<Engine::Json> Read(EndpointCall& call, const std::string& key);
};

}  // namespace Kelvo::Local
