/*
 * Gives the configuration tests a row type, two tables over it, a builder for raw sheets and a
 * content tree on disk. Sheets from the builder go through ConfigurationResources::ColumnMaps, and
 * ProbeRow then picks its cells by column name. ConfigTest holds one content tree for the length
 * of each test, and each write to it starts Assets again so that later loads find the new file.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationResources.h"
#include "framework/core/FrameworkFixture.h"

namespace ConfigTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// A row with a column of every type.
class ProbeRow : public Engine::Object {
public:
    // The order matters to the tests: a cell that fails in big leaves Id and count already changed
    // and ratio still old.
    static void Columns(ConfigurationColumns<ProbeRow>& columns) {
        columns.Text("Id", &ProbeRow::m_Id)
            .Int("count", &ProbeRow::m_Count)
            .Long("big", &ProbeRow::m_Big)
            .Float("ratio", &ProbeRow::m_Ratio)
            .Bool("flag", &ProbeRow::m_Flag)
            .Text("note", &ProbeRow::m_Note);
    }
    void Deserialize(const ConfigurationRowData& data) {
        ConfigurationColumns<ProbeRow>::Of().Deserialize(*this, data);
    }

    const std::optional<std::string>& Id() const { return m_Id; }
    int32_t count() const { return m_Count; }
    int64_t big() const { return m_Big; }
    float ratio() const { return m_Ratio; }
    bool flag() const { return m_Flag; }
    const std::optional<std::string>& note() const { return m_Note; }

private:
    // None and empty are different values: a null cell leaves none, an empty cell gives an empty
    // string.
    std::optional<std::string> m_Id;
    int32_t m_Count = 0;
    int64_t m_Big = 0;
    float m_Ratio = 0;
    bool m_Flag = false;
    std::optional<std::string> m_Note;
};

enum class ProbeIds { first, second, third };

/// A table with row ids over the probe rows.
class ProbeConfig : public IndexedConfigurationOf<ProbeRow, ProbeIds> {
public:
    static void Describe(Engine::Type<ProbeConfig>& type) {
        type.Name("ConfigTests::ProbeConfig").Base<ConfigurationBase>();
    }
    using Ids = ProbeIds;
    // Kept in the order of ProbeIds, so that ProbeIds::third, value 2, goes with the key "third".
    static constexpr std::array<std::string_view, 3> kIdNames{"first", "second", "third"};
    ProbeConfig() : IndexedConfigurationOf(kIdNames) {}
    void RebuildIndex() override {
        // Counted before the index is built, so a rebuild that throws counts too.
        ++rebuilds;
        IndexedConfigurationOf::RebuildIndex();
    }
    int rebuilds = 0;
};

/// A table of other rows, for fetches with the wrong class.
class OtherConfig : public KeyedConfigurationOf<ProbeRow> {
public:
    static void Describe(Engine::Type<OtherConfig>& type) {
        type.Name("ConfigTests::OtherConfig").Base<ConfigurationBase>();
    }
};

/// Sheets in the wire form: row 0 the names, row 1 skipped.
inline SheetData Sheet(std::vector<std::vector<ConfigurationCell>> dataRows,
                       std::vector<ConfigurationCell> names = {"Id", "count", "big", "ratio", "flag", "note"}) {
    // The second row is filler that ColumnMaps skips, so its six cells need not match the number
    // of names.
    SheetData sheet{std::move(names), {"ignored", "x", "x", "x", "x", "x"}};
    for (auto& row : dataRows) sheet.push_back(std::move(row));
    return sheet;
}

/// A content tree of its own, in which tests write built-in sheets, in place of the real one while a test runs.
class ConfigContent {
public:
    // The process id keeps test programs running side by side out of each other's folders. Two of
    // these objects alive in one process would share a folder, and making the second would empty
    // it.
    ConfigContent() : m_Root(std::filesystem::temp_directory_path() / ("kelvo-config-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root);
        Engine::Assets::Initialize({{m_Root}, {}, {}});
    }
    ~ConfigContent() {
        // Assets lets go of the folder before it is removed. The error code keeps a failed removal
        // from throwing out of the destructor.
        Engine::Assets::ResetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
    // A copy's destructor would delete the folder while the other object still used it.
    ConfigContent(const ConfigContent&) = delete;
    ConfigContent& operator=(const ConfigContent&) = delete;

    /// Writes a content file and indexes the content again.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((m_Root / path).parent_path());
        // Binary mode keeps line ends as the test wrote them. The stream is a temporary, closed at
        // the end of this statement, so the text is in the file before Assets indexes the folder
        // again.
        std::ofstream(m_Root / path, std::ios::binary) << text;
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{m_Root}, {}, {}});
    }
    void WriteSheet(const std::string& name, const std::string& csv) {
        Write(std::string(ConfigurationResources::kSheetFolder) + name + ".csv", csv);
    }
    const std::filesystem::path& root() const { return m_Root; }

private:
    std::filesystem::path m_Root;
};

class ConfigTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        content = std::make_unique<ConfigContent>();
    }
    void TearDown() override {
        content.reset();
        FrameworkTest::TearDown();
    }
    void WriteContent(const std::string& path, const std::string& text) { content->Write(path, text); }
    void WriteSheet(const std::string& name, const std::string& csv) { content->WriteSheet(name, csv); }

    // Held by pointer so that the tree is made in SetUp and removed in TearDown, before the base
    // fixture is torn down.
    std::unique_ptr<ConfigContent> content;
};

}  // namespace ConfigTests
