#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// The player's sections of "getplayerdata", each kept per player in the database as the record's JSON. A
/// section's first read stores the record a new player starts with; features change the stored record later.
class PlayerSections {
public:
    /// Makes a section's record for the player of the call.
    using Make = std::function<Engine::Json(const EndpointCall& call)>;

    /// A section kept in the database, created from `starting` at its first read.
    static void AddStored(std::string key, Make starting);
    /// A section made anew for every reply, such as the server's clock.
    static void AddComputed(std::string key, Make make);

    /// The stored record of a player's section; none before its first read.
    static std::optional<Engine::Json> Read(GameDatabase& database, const std::string& playerId,
                                            const std::string& key);
    static void Write(GameDatabase& database, const std::string& playerId, const std::string& key,
                      const Engine::Json& record);
    /// The stored record, stored first from `starting` when there is none yet.
    static Engine::Json ReadOrStart(const EndpointCall& call, const std::string& key, const Make& starting);
};

/// A record's JSON under its wire keys.
template <class T>
Engine::Json RecordJson(const T& record) {
    return Engine::JsonSerializer::Write(record);
}

/// Registers a stored section at program start, from the file that makes its starting record.
struct StoredSection {
    StoredSection(std::string key, PlayerSections::Make starting) {
        PlayerSections::AddStored(std::move(key), std::move(starting));
    }
};

/// Registers a section that is made anew for every reply.
struct ComputedSection {
    ComputedSection(std::string key, PlayerSections::Make make) {
        PlayerSections::AddComputed(std::move(key), std::move(make));
    }
};

/// Registers a stored section that the server amends as it sends it, such as counts that start again each day:
/// the record goes back to the database only when `amend` changed it. An amend that changes nothing the second time
/// may be `rereadable`: a reply then carries the record as a later section's amend stored it.
template <class Record>
struct AmendedSection {
    using Amend = bool (*)(EndpointCall& call, Record& record);
    AmendedSection(std::string key, PlayerSections::Make starting, Amend amend, bool rereadable = false) {
        ServerEndpoints::AddSection(
            key,
            [key, starting = std::move(starting), amend](EndpointCall& call, Engine::Json& playerData) {
                Engine::Json stored = PlayerSections::ReadOrStart(call, key, starting);
                Record record;
                Engine::JsonSerializer::ReadInto(stored, record);
                if (amend(call, record)) {
                    stored = RecordJson(record);
                    PlayerSections::Write(call.database, call.playerId, key, stored);
                }
                playerData[key] = std::move(stored);
            },
            rereadable);
    }
};

}  // namespace Kelvo::Local
