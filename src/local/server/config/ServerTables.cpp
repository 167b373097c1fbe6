#include "local/server/config/ServerTables.h"

#include <stdexcept>

namespace Kelvo::Local {

using Tarnwick::Core::ConfigurationResources;

std::optional<ServerTables::Rows> ServerTables::RowsOf(const std::string& name) {
    const auto data = m_Store.Data(std::string(SheetStore::kBaseVariant), name);
    if (!data) return std::nullopt;
    return ConfigurationResources::ColumnMaps(*data);
}

bool ServerTables::IsSheetOf(const std::string& name, const Engine::TypeInfo& type) {
    // A server alone may have no content manifest to name the class of a sheet of many; the caller's class holds.
    const Engine::TypeInfo* named = ConfigurationResources::TableType(name);
    return !named || named->IsA(type);
}

int32_t ServerTables::Int(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column) {
    // As a row of the client's tables reads it: a cell without text is 0, an empty one no number.
    const auto& cell = Cell(row, column);
    return cell ? Tarnwick::Core::ConfigurationBase::serializationCulture().ParseInt32(*cell) : 0;
}

std::string ServerTables::Text(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column) {
    return Cell(row, column).value_or("");
}

const Tarnwick::Core::ConfigurationCell& ServerTables::Cell(const Tarnwick::Core::ConfigurationRowData& row,
                                                            const std::string& column) {
    const auto cell = row.find(column);
    if (cell == row.end()) throw std::invalid_argument("the sheet has no column " + column);
    return cell->second;
}

}  // namespace Kelvo::Local
