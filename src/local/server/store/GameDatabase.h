#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Kelvo::Local {

/// The local server's state in one SQLite file: statements take their values as bound parameters only, and
/// each request runs inside one transaction. A connection is for one thread at a time; it keeps each statement
/// compiled for its next use.
class GameDatabase {
public:
    using Row = std::vector<std::optional<std::string>>;

    /// ":memory:" keeps nothing between runs.
    explicit GameDatabase(const std::filesystem::path& file);
    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    /// Runs a statement with its parameters bound in order and gives every row of its result.
    std::vector<Row> Query(const std::string& sql, const std::vector<std::string>& parameters = {});
    void Execute(const std::string& sql, const std::vector<std::string>& parameters = {}) { Query(sql, parameters); }
    /// The first column of the first row, none when there is no row or it is null.
    std::optional<std::string> Single(const std::string& sql, const std::vector<std::string>& parameters = {});

    void Begin() { Execute("BEGIN IMMEDIATE"); }
    void Commit() { Execute("COMMIT"); }
    void Rollback() { Execute("ROLLBACK"); }

private:
    sqlite3_stmt* Prepared(const std::string& sql);

    sqlite3* m_Database = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_Statements;
};

}  // namespace Kelvo::Local
