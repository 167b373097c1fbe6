/*
 * Turns the base variant's sheets into rows keyed by column name, or into a filled table object of
 * the class registered for the sheet. The typed path reads through the row path, so both see the
 * same data.
 */
#include "local/server/items/ServerTables.h"

#include <stdexcept>

namespace Kelvo::Local {

using Tarnwick::Core::ConfigurationResources;

std::optional<ServerTables::Rows> ServerTables::RowsOf(const std::string& name) {
    const auto data = m_Store.Data(std::string(SheetStore::kBaseVariant), name);
    if (!data) return std::nullopt;
    return ConfigurationResources::ColumnMaps(*data);
}

Engine::Ref<Tarnwick::Core::ConfigurationBase> ServerTables::TableOf(const std::string& name) {
    const Engine::TypeInfo* type = ConfigurationResources::TableType(name);
    const auto rows = RowsOf(name);
    // A sheet with no registered class, no factory or no rows gives an empty reference, not an
    // error.
    if (!type || !type->create || !rows) return {};
    auto table = type->create().As<Tarnwick::Core::ConfigurationBase>();
    if (!table) return {};
    table->ReplaceRows(*rows);
    table->RebuildIndex();
    return table;
}

int32_t ServerTables::Int(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column) {
    const std::string text = Text(row, column);
    return text.empty() ? 0 : Tarnwick::Core::ConfigurationBase::serializationCulture().ParseInt32(text);
}

// A missing column throws, while a cell without a value reads as empty text, which Int turns into
// 0.
std::string ServerTables::Text(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column) {
    const auto cell = row.find(column);
    if (cell == row.end()) throw std::invalid_argument("the sheet has no column " + column);
    return cell->second.value_or("");
}

}  // namespace Kelvo::Local
