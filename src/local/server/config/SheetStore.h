#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "local/server/config/BuiltInSheets.h"

namespace Kelvo::Local {

class GameDatabase;

/// The server's configuration sheets inside its database: the build's sheets, at the build's versions, and the
/// server's own newer copies of them, per variant. Editing a sheet, or a build whose file changed, gives that
/// sheet a version above every other, so a client that holds an older configuration is sent it.
class SheetStore {
public:
    static constexpr std::string_view kBaseVariant = "base";

    struct Version {
        std::string name;
        int64_t version = 0;
    };

    SheetStore(GameDatabase& database, std::shared_ptr<const BuiltInSheets> builtIn = BuiltInSheets::Current());

    /// The requested variant when the server holds a sheet of it, else "base".
    std::string Variant(const std::string& requested);
    /// Every sheet of a variant with its version, by name: the base sheets under the variant's own copies.
    std::vector<Version> Versions(const std::string& variant);
    /// A sheet's rows in the wire form; none for a sheet the server lacks.
    std::optional<Tarnwick::Core::SheetData> Data(const std::string& variant, const std::string& name);
    /// Appends the same rows as the JSON text a reply carries; the build's sheets are written once, not per
    /// reply. Gives false, and appends nothing, for a sheet the server lacks.
    bool AppendRows(const std::string& variant, const std::string& name, std::string& text);
    /// The configuration's version for a variant: its newest sheet's.
    int64_t Timestamp(const std::string& variant);
    /// The same of versions already listed; at least 1.
    static int64_t Newest(const std::vector<Version>& versions);
    /// Makes the rows the server's copy of a sheet, at a new version; gives that version.
    int64_t Edit(const std::string& variant, const std::string& name, const Tarnwick::Core::SheetData& data);
    /// Sets one cell of the server's current copy of a base sheet, found by its row's key (the first cell) and
    /// its column's name, and stores it as an edit. Throws `std::invalid_argument` for a sheet, row or column
    /// that the server lacks.
    int64_t EditCell(const std::string& name, const std::string& row, const std::string& column,
                     const std::string& value);

private:
    void CreateTables();
    /// Notes the build's sheets, and raises the version of any whose rows differ from the last ones seen.
    void NoteBuiltIns();
    int64_t NextVersion();
    /// The stored text of the server's own copy of a sheet: the variant's, else the base one's.
    std::optional<std::string> CopyText(const std::string& variant, const std::string& name);
    const BuiltInSheets::Sheet* BuiltIn(const std::string& name) const;

    GameDatabase& m_Database;
    std::shared_ptr<const BuiltInSheets> m_BuiltIn;
};

}  // namespace Kelvo::Local
