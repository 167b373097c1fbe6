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
    const std::string text = Text(row, column);
    return text.empty() ? 0 : Tarnwick::Core::ConfigurationBase::serializationCulture().ParseInt32(text);
}

std::string ServerTables::Text(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column) {
    const auto cell = row.find(column);
    if (cell == row.end()) throw std::invalid_argument("the sheet has no column " + column);
    return cell->second.value_or("");
}

}  // namespace Kelvo::Local
