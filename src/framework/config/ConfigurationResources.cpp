/*
 * Turns CSV files of the content tree into configuration tables. A sheet is read as text, parsed
 * into records and reshaped into the wire form; ColumnMaps then turns that form into one column
 * map per row for the table to take in. Sheets received from elsewhere can go through the same
 * last step, so both kinds obey the same row rules. The functions keep no state between calls.
 * Absent files and classes come back as empty results, while malformed text throws, and Load turns
 * that exception into an error line and an empty reference.
 */
#include "framework/config/ConfigurationResources.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/data/Csv.h"
#include "engine/platform/WholeFile.h"
#include "framework/config/ConfigurationBase.h"

namespace Tarnwick::Core {

namespace {

constexpr std::string_view kSheetSuffix = ".csv";

// Reads and parses the manifest anew on each call, from the game's own content. Rows count from 1
// up to and including rowCount(); if a sheet is listed twice, the first row wins.
std::optional<std::string> TableClassInManifest(std::string_view sheetName) {
    const auto text = ConfigurationResources::ReadContent(Engine::Assets::content(), ConfigurationResources::kManifest);
    if (!text) return std::nullopt;
    const Engine::CsvTable manifest = Engine::CsvTable::Parse(*text, std::string(ConfigurationResources::kManifest));
    for (size_t row = 1; row <= manifest.rowCount(); ++row)
        if (manifest.Text(row, "sheet") == sheetName) return manifest.Text(row, "table");
    return std::nullopt;
}

// Refuses abstract classes because Load calls create() on the result, and classes outside
// ConfigurationBase because Load then converts the new object to that type.
const Engine::TypeInfo* TableClass(std::string_view name) {
    const Engine::TypeInfo* type = Engine::Types::Find(name);
    if (!type || type->IsAbstract() || !type->IsA(Engine::TypeOf<ConfigurationBase>())) return nullptr;
    return type;
}

}  // namespace

std::optional<std::string> ConfigurationResources::ReadContent(const Engine::ContentIndex& content,
                                                               std::string_view path) {
    const auto file = content.Resolve(path);
    if (!file) return std::nullopt;
    return Engine::WholeFile::Read(*file);
}

std::vector<std::string> ConfigurationResources::SheetNames() { return SheetNames(Engine::Assets::content()); }

std::vector<std::string> ConfigurationResources::SheetNames(const Engine::ContentIndex& content) {
    std::vector<std::string> names;
    for (const std::string& path : content.List(kSheetFolder)) {
        // Cutting 22 characters from "tables/Configurations/AdsConfig.csv" leaves "AdsConfig.csv",
        // and the suffix goes below. The filter drops files in subfolders and files of other
        // kinds, such as the ConfigurationsData.json record that shares this folder.
        std::string_view name = std::string_view(path).substr(kSheetFolder.size());
        if (!name.ends_with(kSheetSuffix) || name.find('/') != std::string_view::npos) continue;
        name.remove_suffix(kSheetSuffix.size());
        names.emplace_back(name);
    }
    return names;
}

std::optional<SheetData> ConfigurationResources::ReadSheet(std::string_view sheetName) {
    return ReadSheet(Engine::Assets::content(), sheetName);
}

std::optional<SheetData> ConfigurationResources::ReadSheet(const Engine::ContentIndex& content,
                                                           std::string_view sheetName) {
    const std::string path = std::string(kSheetFolder) + std::string(sheetName) + std::string(kSheetSuffix);
    // The name comes from the caller and becomes part of a path, so the whole path is tested
    // before the content is asked for it. A refused path looks the same to the caller as a missing
    // sheet.
    if (!Engine::ContentIndex::IsSafePath(path)) return std::nullopt;
    const auto text = ReadContent(content, path);
    if (!text) return std::nullopt;
    const auto records = Engine::CsvTable::ParseRecords(std::as_bytes(std::span(text->data(), text->size())), path);
    SheetData sheet;
    sheet.reserve(records.size() + 1);
    for (const auto& record : records) {
        sheet.emplace_back(record.begin(), record.end());
        // Puts an empty row 1 after the header, because ColumnMaps starts reading data at row 2. A
        // file with a header and two records thus becomes four rows, of which rows 2 and 3 are
        // data.
        if (sheet.size() == 1) sheet.emplace_back();
    }
    return sheet;
}

const Engine::TypeInfo* ConfigurationResources::TableType(std::string_view sheetName) {
    // A manifest entry is final: if the class it names is unknown or unfit, the result is null and
    // the sheet's own name is not tried.
    if (const auto named = TableClassInManifest(sheetName)) return TableClass(*named);
    return TableClass(sheetName);
}

Engine::Ref<ConfigurationBase> ConfigurationResources::Load(std::string_view sheetName) {
    const std::string path = std::string(kSheetFolder) + std::string(sheetName) + std::string(kSheetSuffix);
    try {
        const Engine::TypeInfo* type = TableType(sheetName);
        if (!type) return {};
        auto table = type->create().As<ConfigurationBase>();
        // A table whose rows take no sheet (a list filled by code) is built without one.
        if (!table || !table->canDeserialize()) return table;
        const auto sheet = ReadSheet(sheetName);
        if (!sheet) return {};
        table->ReplaceRows(ColumnMaps(*sheet));
        return table;
    } catch (const std::exception& error) {
        Engine::Log::Error("#Configs# The built-in sheet {} does not read: {}", path, error.what());
        return {};
    }
}

std::optional<std::string> ConfigurationResources::SheetOfResource(std::string_view resourcePath) {
    if (!resourcePath.starts_with(kResourcePrefix)) return std::nullopt;
    return std::string(resourcePath.substr(kResourcePrefix.size()));
}

std::vector<ConfigurationRowData> ConfigurationResources::ColumnMaps(const SheetData& data) {
    if (data.empty()) throw std::invalid_argument("a sheet without its row of column names");
    const auto& names = data.front();
    ConfigurationRowData columns;
    for (const ConfigurationCell& name : names) columns.emplace(name.value_or(""), std::string());
    std::vector<ConfigurationRowData> maps;
    maps.reserve(data.size() > 2 ? data.size() - 2 : 0);
    for (size_t i = 2; i < data.size(); ++i) {
        const auto& cells = data[i];
        if (cells.size() > names.size())
            throw std::out_of_range("row " + std::to_string(i) + " has " + std::to_string(cells.size()) +
                                    " cells for " + std::to_string(names.size()) + " columns");
        // The map lives outside the loop, so cells missing from a short row keep their earlier
        // text. With columns id and price, the rows "a,5" and "b" give {a, 5} and {b, 5}. Columns
        // with the same name share one key, and the last cell wins.
        for (size_t j = 0; j < cells.size(); ++j) columns[names[j].value_or("")] = cells[j];
        maps.push_back(columns);
    }
    return maps;
}

}  // namespace Tarnwick::Core
