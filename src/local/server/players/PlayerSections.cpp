#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

void EnsureTable(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS player_sections (player TEXT, section TEXT, body TEXT, PRIMARY KEY (player, "
        "section))");
}

}  // namespace

void PlayerSections::AddStored(std::string key, Make starting) {
    ServerEndpoints::AddSection(key, [key, starting = std::move(starting)](EndpointCall& call, Engine::Json& data) {
        data[key] = ReadOrStart(call, key, starting);
    });
}

void PlayerSections::AddComputed(std::string key, Make make) {
    ServerEndpoints::AddSection(
        key, [key, make = std::move(make)](EndpointCall& call, Engine::Json& data) { data[key] = make(call); });
}

std::optional<Engine::Json> PlayerSections::Read(GameDatabase& database, const std::string& playerId,
                                                 const std::string& key) {
    EnsureTable(database);
    auto body = database.Single("SELECT body FROM player_sections WHERE player = ? AND section = ?", {playerId, key});
    if (!body) return std::nullopt;
    return Engine::Json::Parse(*body);
}

void PlayerSections::Write(GameDatabase& database, const std::string& playerId, const std::string& key,
                           const Engine::Json& record) {
    EnsureTable(database);
    database.Execute("INSERT OR REPLACE INTO player_sections (player, section, body) VALUES (?, ?, ?)",
                     {playerId, key, record.Dump()});
}

Engine::Json PlayerSections::ReadOrStart(const EndpointCall& call, const std::string& key, const Make& starting) {
    if (auto stored = Read(call.database, call.playerId, key)) return std::move(*stored);
    Engine::Json record = starting(call);
    Write(call.database, call.playerId, key, record);
    return record;
}

}  // namespace Kelvo::Local
