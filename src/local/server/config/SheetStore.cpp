/*
 * Keeps the versions and edited copies of the configuration sheets in the database and lays them
 * over the build's sheets held in memory. Creating a store first makes the tables and then notes
 * what changed in the build, so the later calls find current versions. Reads look for the
 * variant's copy, then the base copy, then the build's rows. Writes store a whole sheet under a
 * version drawn from one sequence that the variants share.
 */
#include "local/server/config/SheetStore.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/config/DatabaseSheet.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

namespace {

using Tarnwick::Core::SheetData;

// Finds a column's position from the first row, which holds the names. The sheet must not be
// empty, which SetCell checks before it calls this.
size_t ColumnOf(const SheetData& sheet, const std::string& column) {
    for (size_t j = 0; j < sheet.front().size(); ++j)
        if (sheet.front()[j] == column) return j;
    throw std::invalid_argument("no column \"" + column + "\"");
}

void SetCell(SheetData& sheet, const std::string& row, const std::string& column, const std::string& value) {
    if (sheet.empty()) throw std::invalid_argument("the sheet has no rows");
    const size_t at = ColumnOf(sheet, column);
    // Data rows start at index 2; the row of names and the one after it can't be matched as keys.
    // The first row with the key is changed, and later ones with the same key are left alone.
    for (size_t i = 2; i < sheet.size(); ++i) {
        if (sheet[i].empty() || sheet[i][0] != row) continue;
        // A row may be shorter than the row of names: with two cells and a column at index 4 it
        // grows to five, the new ones in between without a value.
        if (sheet[i].size() <= at) sheet[i].resize(at + 1);
        sheet[i][at] = value;
        return;
    }
    throw std::invalid_argument("no row \"" + row + "\"");
}

// Reads a version from its database text; a missing value counts as 0, which lets NextVersion take
// the maximum of a table that is still empty.
int64_t Number(const std::optional<std::string>& text) { return text ? std::stoll(*text) : 0; }

}  // namespace

SheetStore::SheetStore(GameDatabase& database, std::shared_ptr<const BuiltInSheets> builtIn)
    : m_Database(database), m_BuiltIn(std::move(builtIn)) {
    CreateTables();
    NoteBuiltIns();
}

void SheetStore::CreateTables() {
    m_Database.Execute(
        "CREATE TABLE IF NOT EXISTS sheet_builtins (name TEXT PRIMARY KEY, digest TEXT NOT NULL, version INTEGER NOT "
        "NULL)");
    m_Database.Execute(
        "CREATE TABLE IF NOT EXISTS sheet_copies (variant TEXT NOT NULL, name TEXT NOT NULL, version INTEGER NOT "
        "NULL, data TEXT NOT NULL, PRIMARY KEY (variant, name))");
    m_Database.Execute("CREATE TABLE IF NOT EXISTS sheet_build (id INTEGER PRIMARY KEY CHECK (id = 1), digest TEXT)");
}

void SheetStore::NoteBuiltIns() {
    // A store is made for every request; the build noted last is known by one digest, so that only another
    // build's sheets are compared one by one.
    if (m_Database.Single("SELECT digest FROM sheet_build WHERE id = 1") == m_BuiltIn->digest()) return;
    std::map<std::string, std::string> noted;
    for (const auto& row : m_Database.Query("SELECT name, digest FROM sheet_builtins")) noted[*row[0]] = *row[1];
    for (const auto& [name, sheet] : m_BuiltIn->sheets()) {
        const auto seen = noted.find(name);
        // A sheet seen for the first time keeps the build's own version; a new number is drawn
        // just for rows that differ from the noted digest.
        if (seen == noted.end()) {
            m_Database.Execute("INSERT INTO sheet_builtins (name, digest, version) VALUES (?, ?, ?)",
                               {name, sheet.digest, std::to_string(sheet.version)});
        } else if (seen->second != sheet.digest) {
            // Drawn inside the loop, after earlier updates were written, so each changed sheet
            // gets its own number: with 40 as the highest, two changed sheets become 41 and 42.
            const int64_t version = NextVersion();
            m_Database.Execute("UPDATE sheet_builtins SET digest = ?, version = ? WHERE name = ?",
                               {sheet.digest, std::to_string(version), name});
            Engine::Log::Info("#LocalServer# the build's sheet {} changed; now version {}", name, version);
        }
    }
    // Noted last: if a statement above throws, the old digest stays and the next store compares
    // the sheets again.
    m_Database.Execute("INSERT OR REPLACE INTO sheet_build (id, digest) VALUES (1, ?)", {m_BuiltIn->digest()});
}

// Looks across both tables and the build itself, whatever the variant. With 30 among the noted
// sheets, 42 among the copies and 35 in the build, the next version is 43.
int64_t SheetStore::NextVersion() {
    const int64_t builtIns = Number(m_Database.Single("SELECT MAX(version) FROM sheet_builtins"));
    const int64_t copies = Number(m_Database.Single("SELECT MAX(version) FROM sheet_copies"));
    return std::max({builtIns, copies, m_BuiltIn->highestVersion()}) + 1;
}

std::string SheetStore::Variant(const std::string& requested) {
    if (requested.empty() || requested == kBaseVariant) return std::string(kBaseVariant);
    const bool held =
        m_Database.Single("SELECT 1 FROM sheet_copies WHERE variant = ? LIMIT 1", {requested}).has_value();
    return held ? requested : std::string(kBaseVariant);
}

std::vector<SheetStore::Version> SheetStore::Versions(const std::string& variant) {
    // Every reply lists the versions, inside its turn at the database: the build's sheets and the noted ones come
    // sorted alike, by their bytes, so that one walk matches them.
    const auto& builtIns = m_BuiltIn->sheets();
    std::vector<Version> list;
    list.reserve(builtIns.size());
    auto builtIn = builtIns.begin();
    for (const auto& row : m_Database.Query("SELECT name, version FROM sheet_builtins ORDER BY name")) {
        while (builtIn != builtIns.end() && builtIn->first < *row[0]) ++builtIn;
        // A noted sheet that this build no longer carries is passed over here, though its row
        // stays in the table.
        if (builtIn != builtIns.end() && builtIn->first == *row[0]) list.push_back({*row[0], Number(row[1])});
    }
    // Lays a variant's copies over the list. The binary search needs the list sorted by name, so a
    // copy without a build sheet is inserted at its place, not appended.
    const auto overlay = [&](const std::string& of) {
        for (const auto& row : m_Database.Query("SELECT name, version FROM sheet_copies WHERE variant = ?", {of})) {
            const auto at =
                std::lower_bound(list.begin(), list.end(), *row[0],
                                 [](const Version& entry, const std::string& name) { return entry.name < name; });
            if (at != list.end() && at->name == *row[0])
                at->version = Number(row[1]);
            else
                list.insert(at, {*row[0], Number(row[1])});
        }
    };
    // The base copies go first so that the variant's replace them, the same precedence as in
    // CopyText. A sheet at 5 in the build, 8 as a base copy and 9 as the variant's is listed as 9
    // for the variant and 8 for base.
    overlay(std::string(kBaseVariant));
    if (variant != kBaseVariant) overlay(variant);
    return list;
}

std::optional<std::string> SheetStore::CopyText(const std::string& variant, const std::string& name) {
    for (const std::string& of : {variant, std::string(kBaseVariant)})
        if (auto copy = m_Database.Single("SELECT data FROM sheet_copies WHERE variant = ? AND name = ?", {of, name}))
            return copy;
    return std::nullopt;
}

// The pointer leads into the shared sheets and holds as long as this store, or another owner,
// keeps them alive.
const BuiltInSheets::Sheet* SheetStore::BuiltIn(const std::string& name) const {
    const auto found = m_BuiltIn->sheets().find(name);
    return found == m_BuiltIn->sheets().end() ? nullptr : &found->second;
}

std::optional<Tarnwick::Core::SheetData> SheetStore::Data(const std::string& variant, const std::string& name) {
    if (const auto copy = CopyText(variant, name)) return Tarnwick::Core::DatabaseSheet::DataFromJson(*copy);
    if (const BuiltInSheets::Sheet* builtIn = BuiltIn(name)) return builtIn->data;
    return std::nullopt;
}

bool SheetStore::AppendRows(const std::string& variant, const std::string& name, std::string& text) {
    // A copy is read back and written again, so that its text is the one the build's sheets are written in.
    if (const auto copy = CopyText(variant, name))
        text += Tarnwick::Core::DatabaseSheet::DataToJson(Tarnwick::Core::DatabaseSheet::DataFromJson(*copy));
    else if (const BuiltInSheets::Sheet* builtIn = BuiltIn(name))
        text += builtIn->rows;
    else
        return false;
    return true;
}

int64_t SheetStore::Timestamp(const std::string& variant) { return Newest(Versions(variant)); }

int64_t SheetStore::Newest(const std::vector<Version>& versions) {
    int64_t newest = 1;
    for (const Version& entry : versions) newest = std::max(newest, entry.version);
    return newest;
}

// The table's key is variant and name, so the new rows replace the previous copy and no earlier
// edit is kept.
int64_t SheetStore::Edit(const std::string& variant, const std::string& name, const Tarnwick::Core::SheetData& data) {
    const int64_t version = NextVersion();
    m_Database.Execute("INSERT OR REPLACE INTO sheet_copies (variant, name, version, data) VALUES (?, ?, ?, ?)",
                       {variant, name, std::to_string(version), Tarnwick::Core::DatabaseSheet::DataToJson(data)});
    Engine::Log::Info("#LocalServer# sheet {} of variant {} is now version {}", name, variant, version);
    return version;
}

int64_t SheetStore::EditCell(const std::string& name, const std::string& row, const std::string& column,
                             const std::string& value) {
    const std::string base(kBaseVariant);
    // Works on a copy of the whole sheet, so a wrong row or column throws before anything is
    // stored. The first edit of a build sheet turns it into a base copy, which CopyText then finds
    // ahead of the build's rows.
    auto sheet = Data(base, name);
    if (!sheet) throw std::invalid_argument("no sheet " + name);
    SetCell(*sheet, row, column, value);
    return Edit(base, name, *sheet);
}

}  // namespace Kelvo::Local
