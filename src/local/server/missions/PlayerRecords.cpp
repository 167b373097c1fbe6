/*
 * Backs the templates of the header with the creation of starting sections and with untyped reads
 * of the base variant's sheets, where a missing sheet reads as empty.
 */
#include "local/server/missions/PlayerRecords.h"

#include "local/server/config/SheetStore.h"

namespace Kelvo::Local {

void PlayerRecords::StartSections(EndpointCall& call) {
    // The filled reply is thrown away; the call is made for the records it stores, which Load
    // reads again right after.
    Engine::Json scratch = Engine::Json::Object();
    ServerEndpoints::FillSections(call, scratch);
}

std::vector<Tarnwick::Core::ConfigurationRowData> PlayerRecords::SheetRows(EndpointCall& call,
                                                                           const std::string& sheet) {
    SheetStore store(call.database);
    std::optional<Tarnwick::Core::SheetData> data = store.Data(std::string(SheetStore::kBaseVariant), sheet);
    if (!data) return {};
    return Tarnwick::Core::ConfigurationResources::ColumnMaps(*data);
}

std::string PlayerRecords::Cell(EndpointCall& call, const std::string& sheet, const std::string& id,
                                const std::string& column) {
    SheetStore store(call.database);
    std::optional<Tarnwick::Core::SheetData> data = store.Data(std::string(SheetStore::kBaseVariant), sheet);
    if (!data || data->empty()) return {};
    // The sheet's first row holds the column names, so its first cell names the key column by
    // which the mapped rows are searched.
    const std::string keyColumn = data->front().empty() ? "" : data->front().front().value_or("");
    for (const Tarnwick::Core::ConfigurationRowData& row : Tarnwick::Core::ConfigurationResources::ColumnMaps(*data)) {
        auto key = row.find(keyColumn);
        auto cell = row.find(column);
        // A row without either column is passed over, and an empty cell gives the same empty text
        // as a missing row.
        if (key != row.end() && cell != row.end() && key->second == id) return cell->second.value_or("");
    }
    return {};
}

}  // namespace Kelvo::Local
