/*
 * Runs SQL on one SQLite connection and returns the rows as optional texts. Execute and Single
 * both go through Query, which takes its compiled statement from Prepared, binds the values, steps
 * to the end and resets the statement. Failures to compile or step are thrown as runtime_error.
 */
#include "local/server/store/GameDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Kelvo::Local {

GameDatabase::GameDatabase(const std::filesystem::path& file) {
    if (sqlite3_open(file.string().c_str(), &m_Database) != SQLITE_OK) {
        // SQLite normally gives a handle even when opening fails; the message is read from it
        // before it is closed.
        const std::string reason = sqlite3_errmsg(m_Database);
        sqlite3_close(m_Database);
        throw std::runtime_error("the server's database does not open: " + reason);
    }
    // A statement that meets another connection's lock retries for up to 5000 ms before it fails.
    sqlite3_busy_timeout(m_Database, 5000);
    Execute("PRAGMA journal_mode=WAL");
    // With the log in WAL mode this survives a crash of either program; only a power loss may cost the last commits.
    Execute("PRAGMA synchronous=NORMAL");
}

GameDatabase::~GameDatabase() {
    // Statements go first, because sqlite3_close refuses a connection that still has some.
    for (auto& [sql, statement] : m_Statements) sqlite3_finalize(statement);
    sqlite3_close(m_Database);
}

// The exact SQL text is the key, so changing values belong in parameters: written into the text,
// each would add another statement that stays until the destructor.
sqlite3_stmt* GameDatabase::Prepared(const std::string& sql) {
    if (auto found = m_Statements.find(sql); found != m_Statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_Database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("a bad statement: ") + sqlite3_errmsg(m_Database));
    m_Statements.emplace(sql, statement);
    return statement;
}

std::vector<GameDatabase::Row> GameDatabase::Query(const std::string& sql, const std::vector<std::string>& parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    // Ready for the next use whatever happens here.
    struct Reset {
        sqlite3_stmt* statement;
        ~Reset() {
            sqlite3_reset(statement);
            // Reset alone keeps the old values, and a later call with fewer parameters would reuse
            // them.
            sqlite3_clear_bindings(statement);
        }
    } reset{statement};
    // SQLite numbers parameters from 1, so parameters[0] fills the first one. Numbers are bound as
    // text too.
    for (size_t i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].c_str(),
                          static_cast<int>(parameters[i].size()), SQLITE_TRANSIENT);
    std::vector<Row> rows;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Fetched before the byte count, so that the count is of the text form even for a
            // number.
            const auto* text = sqlite3_column_text(statement, column);
            // By its length: a packed value may hold zero bytes.
            const auto size = static_cast<size_t>(sqlite3_column_bytes(statement, column));
            row.push_back(text ? std::optional<std::string>(std::in_place, reinterpret_cast<const char*>(text), size)
                               : std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    if (step != SQLITE_DONE) throw std::runtime_error(std::string("a statement failed: ") + sqlite3_errmsg(m_Database));
    return rows;
}

std::optional<std::string> GameDatabase::Single(const std::string& sql, const std::vector<std::string>& parameters) {
    auto rows = Query(sql, parameters);
    if (rows.empty() || rows[0].empty()) return std::nullopt;
    return rows[0][0];
}

}  // namespace Kelvo::Local
