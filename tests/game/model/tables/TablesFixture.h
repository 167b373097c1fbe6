#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/data/Json.h"
#include "engine/platform/WholeFile.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationResources.h"
#include "framework/core/FrameworkFixture.h"

namespace Kelvo {}

namespace TablesTests {
using namespace Kelvo;
using Engine::Ref;
using Tarnwick::Core::ConfigurationCell;
using Tarnwick::Core::ConfigurationResources;
using Tarnwick::Core::SheetData;

inline std::filesystem::path ProjectRoot() {
    // The test program lives in build/<preset>/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

/// A member of a JSON object, which must be there.
inline const Engine::Json& Member(const Engine::Json& object, std::string_view key) {
    const Engine::Json* member = object.Find(key);
    if (!member) throw Engine::JsonError("no member " + std::string(key));
    return *member;
}

/// The tables of the schema that the table classes are generated from, in its order.
inline const std::vector<Engine::Json>& SchemaTables() {
    static const Engine::Json schema = [] {
        return Engine::Json::Parse(
            Engine::WholeFile::Read(ProjectRoot() / "tools" / "config" / "tables.json").value_or(""));
    }();
    return Member(schema, "tables").items();
}

inline const Engine::Json& SchemaTable(std::string_view name) {
    for (const Engine::Json& table : SchemaTables())
        if (Member(table, "name").AsString() == name) return table;
    throw Engine::JsonError("no table " + std::string(name));
}

/// A built-in sheet of a table class, loaded as the game loads it.
template <class Table>
Ref<Table> Load(std::string_view sheet) {
    return ConfigurationResources::Load(sheet).As<Table>();
}

/// A table of the class filled from sheet rows (the column names, then data rows), its index built.
template <class Table>
Ref<Table> Filled(std::vector<std::vector<ConfigurationCell>> rows) {
    SheetData sheet{std::move(rows.front()), {}};
    for (size_t i = 1; i < rows.size(); ++i) sheet.push_back(std::move(rows[i]));
    auto table = Engine::New<Table>();
    table->ReplaceRows(ConfigurationResources::ColumnMaps(sheet));
    table->RebuildIndex();
    return table;
}

/// A test over the game's own content.
class TablesTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Assets::Initialize({{ProjectRoot() / "content"}, {}, {}});
    }
    void TearDown() override {
        Engine::Assets::ResetForTests();
        FrameworkTest::TearDown();
    }
};

}  // namespace TablesTests
