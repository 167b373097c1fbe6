#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationResources.h"
#include "local/server/config/SheetStore.h"

namespace Kelvo::Local {

/// The server's current sheets of the base variant as the game's tables, so that a command costs what the client
/// showed. One per command: opening the sheet store notes the build's sheets.
class ServerTables {
public:
    using Rows = std::vector<Tarnwick::Core::ConfigurationRowData>;

    explicit ServerTables(GameDatabase& database) : m_Store(database) {}

    /// A sheet as table class `T`, its index built; none when the server lacks the sheet or it belongs to another
    /// class. Throws what a cell throws, as the client's update would fail on it.
    template <class T>
    Engine::Ref<T> Get(const std::string& name) {
        const auto rows = RowsOf(name);
        if (!rows || !IsSheetOf(name, Engine::TypeOf<T>())) return {};
        auto table = Engine::New<T>();
        table->ReplaceRows(*rows);
        table->RebuildIndex();
        return table;
    }
    /// The row `id` of a single-sheet table, whose sheet is named as its class; none when the server lacks the
    /// sheet or the sheet the row.
    template <class T>
    auto Row(typename T::Ids id) -> decltype(std::declval<const T&>().GetRow(id)) {
        const auto table = Get<T>(Engine::TypeOf<T>().name);
        return table ? table->GetRow(id) : nullptr;
    }
    /// A sheet's rows by column name, whatever its class; none when the server lacks it.
    std::optional<Rows> RowsOf(const std::string& name);

    /// A cell of a column that the row must have, read as the client's tables read it; the number throws what a
    /// cell throws.
    static int32_t Int(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column);
    static std::string Text(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column);

private:
    static const Tarnwick::Core::ConfigurationCell& Cell(const Tarnwick::Core::ConfigurationRowData& row,
                                                         const std::string& column);
    /// False only for a sheet that the content gives to a class other than `type`.
    static bool IsSheetOf(const std::string& name, const Engine::TypeInfo& type);

    SheetStore m_Store;
};

}  // namespace Kelvo::Local
