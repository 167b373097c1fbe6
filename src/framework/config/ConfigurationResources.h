#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/config/ConfigurationColumns.h"

namespace Engine {
class ContentIndex;
class TypeInfo;
}  // namespace Engine

namespace Tarnwick::Core {

class ConfigurationBase;

/// A sheet as the server sends it: row 0 the column names, row 1 not data, rows 2 and on the table's rows.
using SheetData = std::vector<std::vector<ConfigurationCell>>;

/// The build's own sheets. Resource "Configurations/<name>" is the CSV file "tables/Configurations/<name>.csv" of
/// the content: a header row, then the data rows (row 1 of the wire form has no line of its own). A sheet's table
/// class is the one the manifest "tables/ConfigurationTables.csv" (columns "sheet" and "table") names for it, or
/// else the class named like the sheet, so that adding a sheet of a known class needs no code.
class ConfigurationResources {
public:
    static constexpr std::string_view kResourcePrefix = "Configurations/";
    static constexpr std::string_view kSheetFolder = "tables/Configurations/";
    static constexpr std::string_view kManifest = "tables/ConfigurationTables.csv";

    /// Every built-in sheet's name, sorted; of the game's content, or of another content tree (the server's).
    static std::vector<std::string> SheetNames();
    static std::vector<std::string> SheetNames(const Engine::ContentIndex& content);
    /// The built-in sheet in its wire form; none when the build lacks it. Throws `Engine::CsvError` for a file
    /// that is not CSV.
    static std::optional<SheetData> ReadSheet(std::string_view sheetName);
    static std::optional<SheetData> ReadSheet(const Engine::ContentIndex& content, std::string_view sheetName);
    /// A content file's text; none when it is not there.
    static std::optional<std::string> ReadContent(const Engine::ContentIndex& content, std::string_view path);
    /// The table class of a sheet; none when no configuration table class answers to it.
    static const Engine::TypeInfo* TableType(std::string_view sheetName);
    /// A new table of the sheet's class holding the built-in rows, its index not yet built. None without a
    /// message when there is no such sheet or class; none with an error line when the sheet does not read.
    static Engine::Ref<ConfigurationBase> Load(std::string_view sheetName);
    /// The sheet name of a resource path ("Configurations/AdsConfig" gives "AdsConfig"); none for another path.
    static std::optional<std::string> SheetOfResource(std::string_view resourcePath);

    /// One column map per data row, as `Deserialize` takes them: each map holds every column name of row 0; a
    /// row's cells set the columns at their positions, and a column beyond a short row keeps the text of the row
    /// before (the empty text in the first data row). Throws `std::invalid_argument` for a sheet without row 0
    /// and `std::out_of_range` for a row longer than row 0.
    static std::vector<ConfigurationRowData> ColumnMaps(const SheetData& data);
};

}  // namespace Tarnwick::Core
