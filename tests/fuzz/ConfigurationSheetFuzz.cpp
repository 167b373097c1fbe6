// A configuration sheet from the server: reading it never fails the reply, a sheet that does not apply leaves
// the table exactly as it was, and one that applies is cached and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationCache.h"
#include "framework/config/ConfigurationResources.h"
#include "framework/config/DatabaseSheet.h"

namespace {

using namespace Tarnwick::Core;

/// A row with a column of every type a sheet can carry.
class FuzzRow : public Engine::Object {
public:
    static void Columns(ConfigurationColumns<FuzzRow>& columns) {
        // These names are matched with the sheet's header row, so they must agree with the one in
        // BuiltInTable.
        columns.Text("id", &FuzzRow::m_Id)
            .Int("count", &FuzzRow::m_Count)
            .Long("big", &FuzzRow::m_Big)
            .Float("ratio", &FuzzRow::m_Ratio)
            .Bool("flag", &FuzzRow::m_Flag);
    }
    void Deserialize(const ConfigurationRowData& data) { ConfigurationColumns<FuzzRow>::Of().Deserialize(*this, data); }
    bool operator==(const FuzzRow& other) const {
        // NaN is unequal to itself, so two NaN ratios count as the same; otherwise a row holding
        // one would differ from its own copy.
        const bool sameRatio = m_Ratio == other.m_Ratio || (m_Ratio != m_Ratio && other.m_Ratio != other.m_Ratio);
        return m_Id == other.m_Id && m_Count == other.m_Count && m_Big == other.m_Big && sameRatio &&
               m_Flag == other.m_Flag;
    }

private:
    std::optional<std::string> m_Id;
    int32_t m_Count = 0;
    int64_t m_Big = 0;
    float m_Ratio = 0;
    bool m_Flag = false;
};

class FuzzConfig : public KeyedConfigurationOf<FuzzRow> {};

/// The table as a fresh start holds it: two rows.
Engine::Ref<FuzzConfig> BuiltInTable() {
    auto table = Engine::New<FuzzConfig>();
    // The first two entries are the column names and a second heading row, empty here; data rows
    // start at the third, so four entries make two rows.
    table->ReplaceRows(ConfigurationResources::ColumnMaps({{"id", "count", "big", "ratio", "flag"},
                                                           {},
                                                           {"a", "1", "2", "0.5", "true"},
                                                           {"b", "3", "4", "1.5", "false"}}));
    return table;
}

// Copies the rows themselves, not the references, so that a later change inside a shared row
// object shows up in a comparison.
std::vector<FuzzRow> Values(const FuzzConfig& table) {
    std::vector<FuzzRow> values;
    for (const auto& row : table.rows) values.push_back(*row);
    return values;
}

const ConfigurationCache& Cache() {
    // Made once and shared by all inputs of the process. The process id in the path keeps fuzzers
    // running side by side out of each other's files.
    static const ConfigurationCache cache(
        ConfigurationCacheKeys::FromHex("9e07d1f4a2c86b35e0f7a9d12c4b6e88", "b71e04c9f2d5a8e3306c1f7bd94e2a65",
                                        "e4c2b9d07a1f386c5b20d8e9f41a7c3d"),
        std::filesystem::temp_directory_path() / ("kelvo-sheet-fuzz-" + std::to_string(::getpid())));
    return cache;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
    return 0;
}

// Runs many times in one process, so each input gets a newly built table. A broken rule ends in
// abort, which the fuzzer reports as a crash; a rejected sheet simply returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Ref<DatabaseSheet> sheet;
    try {
        sheet = DatabaseSheet::Read(Engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const std::exception&) {
        return 0;  // not a sheet: the reply reads it as an absent entry
    }
    const Engine::Ref<FuzzConfig> table = BuiltInTable();
    const std::vector<FuzzRow> before = Values(*table);
    // Keeps the first row object itself, to tell a row updated in place from one replaced by an
    // equal copy.
    const Engine::Ref<FuzzRow> held = table->rows[0];
    try {
        if (sheet->data.empty()) return 0;
        table->ReplaceRows(ConfigurationResources::ColumnMaps(sheet->data));
    } catch (const std::exception&) {
        // The values are compared first, so rows[0] is reached only when both original rows are
        // still there.
        if (Values(*table) != before || table->rows[0] != held) std::abort();
        return 0;
    }
    // Five entries must give three rows, and one or two give none. The size check is needed
    // because the unsigned subtraction would wrap around below two.
    if (table->rows.size() != (sheet->data.size() > 2 ? sheet->data.size() - 2 : 0)) std::abort();
    // Even a sheet that applies must reuse the first row object, whatever its new id, so
    // references held elsewhere stay current.
    if (!table->rows.empty() && table->rows[0] != held) std::abort();
    Cache().Save("FuzzConfig", sheet->data);
    // Each input saves under the same name, so this also shows that the new sheet replaced the
    // previous one.
    if (Cache().Load("FuzzConfig") != sheet->data) std::abort();
    return 0;
}
