#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationResources.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

/// A player's stored sections as the game's own record classes, and the server's sheets as the game's table
/// rows, for the endpoints that change what a player holds.
class PlayerRecords {
public:
    /// The stored record of a section; a player whose sections were never read gets every starting record first.
    template <class T>
    static Engine::Ref<T> Load(EndpointCall& call, const std::string& key) {
        std::optional<Engine::Json> stored = PlayerSections::Read(call.database, call.playerId, key);
        if (!stored) {
            StartSections(call);
            stored = PlayerSections::Read(call.database, call.playerId, key);
        }
        auto record = Engine::New<T>();
        if (stored) Engine::JsonSerializer::ReadInto(*stored, *record);
        return record;
    }

    template <class T>
    static void Store(EndpointCall& call, const std::string& key, const T& record) {
        PlayerSections::Write(call.database, call.playerId, key, Engine::JsonSerializer::Write(record));
        call.storedSections.insert(key);
    }

    /// The rows of the server's current "base" copy of a sheet; none for a sheet the server lacks.
    template <class Row>
    static std::vector<Row> Rows(EndpointCall& call, const std::string& sheet) {
        std::vector<Row> rows;
        for (const Tarnwick::Core::ConfigurationRowData& data : SheetRows(call, sheet)) {
            Row row;
            row.Deserialize(data);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    /// The first row whose key reads `id`.
    template <class Row, class Key>
    static std::optional<Row> Find(EndpointCall& call, const std::string& sheet, const std::string& id, Key key) {
        for (Row& row : Rows<Row>(call, sheet))
            if ((row.*key)() == id) return row;
        return std::nullopt;
    }

    /// A cell of the row whose first column reads `id`, for columns the game's row classes do not read; the empty
    /// text when there is none.
    static std::string Cell(EndpointCall& call, const std::string& sheet, const std::string& id,
                            const std::string& column);

private:
    static void StartSections(EndpointCall& call);
    static std::vector<Tarnwick::Core::ConfigurationRowData> SheetRows(EndpointCall& call, const std::string& sheet);
};

}  // namespace Kelvo::Local
