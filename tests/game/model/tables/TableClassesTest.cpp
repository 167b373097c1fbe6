/*
 * Holds the registered table classes against the schema and runs the check of the built-in sheets,
 * first over the shipped content and then over a small tree in a temporary folder. The shipped
 * content must give no problem, while the small tree has bad, empty, stray and missing sheets
 * planted in it and the exact message for each is looked up. SheetsCheck drops the assets that its
 * base class set up before it installs its own tree.
 */
#include <gtest/gtest.h>

#include <set>

#include "TablesFixture.h"
#include "engine/drive/ContentChecks.h"
#include "game/model/tables/BuiltInSheetsCheck.h"

namespace TablesTests {
namespace {

using TableClasses = TablesTest;

TEST_F(TableClasses, EveryTableOfTheSchemaIsARegisteredTableClass) {
    // A fixed count keeps an empty or shortened schema from passing the loop with little or
    // nothing checked.
    ASSERT_EQ(SchemaTables().size(), 108u);
    std::set<std::string> names;
    for (const Engine::Json& table : SchemaTables()) {
        const std::string& name = Member(table, "name").AsString();
        names.insert(name);
        const Engine::TypeInfo* type = Engine::Types::Find(name);
        ASSERT_TRUE(type) << name;
        EXPECT_EQ(type->fullName, "Kelvo::" + name);
        ASSERT_TRUE(type->IsA(Engine::TypeOf<Tarnwick::Core::ConfigurationBase>())) << name;
        const auto made = type->create().As<Tarnwick::Core::ConfigurationBase>();
        ASSERT_TRUE(made) << name;
        // A table without this member counts as one that can deserialize; only an explicit false
        // makes the test expect canDeserialize() to be false.
        const Engine::Json* deserialize = table.Find("deserialize");
        EXPECT_EQ(made->canDeserialize(), !deserialize || deserialize->AsBool()) << name;
    }
    // The set drops repeated names, so 108 here as well as above means that no two tables share
    // one.
    EXPECT_EQ(names.size(), 108u);
}

TEST_F(TableClasses, EveryShippedSheetLoadsWithoutAnErrorLine) {
    std::vector<std::string> problems;
    BuiltInSheetsCheck::Run(problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(CountLines("Error"), 0u);
    // A list of sheets that came out short must not pass for a run without problems.
    EXPECT_GT(ConfigurationResources::SheetNames().size(), 106u);
    // The check also has to be registered among the content checks under this name.
    const auto families = Engine::ContentChecks::families();
    EXPECT_NE(std::ranges::find(families, "configuration sheets"), families.end());
}

/// A content tree of its own, to show what the check of the sheets reports.
class SheetsCheck : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        Engine::Assets::ResetForTests();
        // The process id keeps test programs that run at the same time apart, and the folder is
        // emptied first in case an earlier process had the same id.
        root = std::filesystem::temp_directory_path() / ("kelvo-sheets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        // This list ties the sheet GrayRifle to WeaponConfig, so a sheet that is not named after
        // its class is still accepted.
        Write("tables/ConfigurationTables.csv", "sheet,table\nGrayRifle,WeaponConfig\n");
        Write("tables/Configurations/GrayRifle.csv", "itemLevel,cardId\n1,card\n");
        // The softStart row has an empty number cell, which makes the whole sheet fail to load.
        Write("tables/Configurations/PlayerConstants.csv", "id,value\nbufferSendDelay,15\nsoftStart,\n");
        Write("tables/Configurations/NameConfig.csv", "id,value\n");
        Write("tables/Configurations/Stray.csv", "id\nx\n");
        Engine::Assets::Initialize({{root}, {}, {}});
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        TablesTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        // An output stream creates the file but not its folders, so they are made first.
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

TEST_F(SheetsCheck, ReportsBadStrayEmptyAndMissingSheets) {
    std::vector<std::string> problems;
    BuiltInSheetsCheck::Run(problems);
    // Compares whole messages, so any change of their wording shows here.
    const auto reported = [&](const std::string& text) { return std::ranges::find(problems, text) != problems.end(); };
    EXPECT_TRUE(reported("tables/Configurations/PlayerConstants.csv: the sheet does not load"));
    EXPECT_TRUE(reported("tables/Configurations/NameConfig.csv: the sheet has no rows"));
    EXPECT_TRUE(reported("tables/Configurations/Stray.csv: no table class answers to this sheet"));
    EXPECT_TRUE(
        reported("tables/Configurations/HeroesConfig.csv: the built-in sheet of Kelvo::HeroesConfig is missing"));
    for (const std::string& problem : problems) {
        EXPECT_EQ(problem.find("GrayRifle"), std::string::npos) << problem;
        EXPECT_EQ(problem.find("WeaponConfig.csv"), std::string::npos)
            << "a class of many sheets needs none of its name";
        EXPECT_EQ(problem.find("MainOperationPackConfig"), std::string::npos)
            << "a table that takes no rows needs none";
    }
}

}  // namespace
}  // namespace TablesTests
