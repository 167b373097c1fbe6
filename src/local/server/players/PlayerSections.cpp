/*
 * Keeps players' sections as JSON text in one table and registers each section as a callback that
 * puts its record into the reply under the section's key. A stored section goes through
 * ReadOrStart, a computed one runs its maker at each call. The table's statements pass through
 * OnTable, which creates it on demand, and Read takes parsed records from one cache shared by all
 * players.
 */
#include "local/server/players/PlayerSections.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Kelvo::Local {

namespace {

constexpr const char* kSelect = "SELECT body FROM player_sections WHERE player = ? AND section = ?";
constexpr const char* kStore = "INSERT OR REPLACE INTO player_sections (player, section, body) VALUES (?, ?, ?)";

void CreateTable(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS player_sections (player TEXT, section TEXT, body TEXT, PRIMARY KEY (player, "
        "section))");
}

/// Runs a statement on the sections' table, which a database gets at its first use.
template <class Run>
auto OnTable(GameDatabase& database, Run run) {
    // The statement is tried first, so the usual path pays for no CREATE. `run` may be called
    // twice, and an error of the second run reaches the caller.
    try {
        return run();
    } catch (const std::runtime_error&) {
        CreateTable(database);
        return run();
    }
}

/// Parsed records by their stored text. Most players hold the same few texts (every new player's starting
/// records), and a copy of a parsed record costs far less than parsing it again for each reply.
class ParsedBodies {
public:
    // The key is the whole text, so a changed record needs no invalidation: its new text is simply
    // another entry.
    Engine::Json Parse(const std::string& body) {
        std::lock_guard lock(m_Mutex);
        if (auto found = m_Parsed.find(body); found != m_Parsed.end()) return found->second;
        // A full cache is emptied at once, which bounds its memory without tracking which entries
        // are in use.
        if (m_Parsed.size() >= kLimit) m_Parsed.clear();
        return m_Parsed.emplace(body, Engine::Json::Parse(body)).first->second;
    }

private:
    static constexpr size_t kLimit = 4096;
    std::mutex m_Mutex;
    std::unordered_map<std::string, Engine::Json> m_Parsed;
};

ParsedBodies& TheParsedBodies() {
    static ParsedBodies bodies;
    return bodies;
}

}  // namespace

// The key is copied into the callback, not moved, because the same call also passes it as an
// argument.
void PlayerSections::AddStored(std::string key, Make starting) {
    ServerEndpoints::AddSection(
        key,
        [key, starting = std::move(starting)](EndpointCall& call, Engine::Json& data) {
            data[key] = ReadOrStart(call, key, starting);
        },
        true);
}

void PlayerSections::AddComputed(std::string key, Make make) {
    ServerEndpoints::AddSection(
        key, [key, make = std::move(make)](EndpointCall& call, Engine::Json& data) { data[key] = make(call); });
}

std::optional<Engine::Json> PlayerSections::Read(GameDatabase& database, const std::string& playerId,
                                                 const std::string& key) {
    auto body = OnTable(database, [&] { return database.Single(kSelect, {playerId, key}); });
    if (!body) return std::nullopt;
    return TheParsedBodies().Parse(*body);
}

void PlayerSections::Write(GameDatabase& database, const std::string& playerId, const std::string& key,
                           const Engine::Json& record) {
    const std::string body = record.Dump();
    OnTable(database, [&] { database.Execute(kStore, {playerId, key, body}); });
}

Engine::Json PlayerSections::ReadOrStart(const EndpointCall& call, const std::string& key, const Make& starting) {
    if (auto stored = Read(call.database, call.playerId, key)) return std::move(*stored);
    // `starting` runs only when nothing is stored; the write makes later reads return this same
    // record, even if the starting values change.
    Engine::Json record = starting(call);
    Write(call.database, call.playerId, key, record);
    return record;
}

}  // namespace Kelvo::Local
