/*
 * Applies server sheets to a configuration module that already holds the shipped tables, then
 * reads the tables back. The tests fetch their table before the update and look at it through the
 * same reference afterwards, so the checks also show that an accepted sheet refills the existing
 * table object. Wire builds the sheets by hand. A refusal shows as a false result and, where the
 * log matters, as a counted line.
 */
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "framework/config/ConfigModuleFixture.h"
#include "game/model/tables/alliance/AllianceConstantsConfig.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "game/model/tables/arena/HolidayArenaConstants.h"
#include "game/model/tables/missions/MissionsConfig.h"
#include "game/model/tables/promotions/MainOperationPackConfig.h"

namespace TablesTests {
namespace {

/// Sheets from the server applied to the shipped tables through the configuration module.
class SheetUpdates : public ConfigTests::ConfigModuleTest {
protected:
    void SetUp() override {
        ConfigModuleTest::SetUp();
        // The content folder has to be in place before StartConfig, because the module takes the
        // shipped sheets from it.
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{ProjectRoot() / "content"}, {}, {}});
        StartConfig(true);
    }
    /// A sheet in the wire form: the column names, the row that is skipped, then the data rows.
    static SheetData Wire(std::vector<ConfigurationCell> names, std::vector<std::vector<ConfigurationCell>> rows) {
        // The second row has one cell whose text does not matter: Wire({"id"}, {{"x"}}) gives
        // three rows, of which only the last is data.
        SheetData sheet{std::move(names), {"skipped"}};
        for (auto& row : rows) sheet.push_back(std::move(row));
        return sheet;
    }
};

TEST_F(SheetUpdates, SheetsOfOneClassOrOneShapeStayApart) {
    const auto campaign = config->GetConfig<MissionsConfig>("MissionsConfig");
    const auto offline = config->GetConfig<MissionsConfig>("MissionsConfigOffline");
    // Taken before the update, since both sheets use the class MissionsConfig and only the sheet
    // name tells them apart.
    const size_t offlineRows = offline->rows.size();
    ASSERT_TRUE(config->UpdateConfiguration("MissionsConfig", Wire({"missionId", "rewardSet"}, {{"7", "reward7"}})));
    EXPECT_EQ(campaign->rows.size(), 1u);
    EXPECT_EQ(offline->rows.size(), offlineRows);
    EXPECT_EQ(offline->rows.front()->rewardSet(), "rewardOffline1");

    const auto arena = config->GetConfig<ArenaConstants>("ArenaConstants");
    const auto holiday = config->GetConfig<HolidayArenaConstants>("HolidayArenaConstants");
    // Both constant tables have rows of id and value and share the id bossHP, so a sheet sent to
    // the wrong one would change this number.
    const float holidayBoss = holiday->GetRow(HolidayArenaConstants::Ids::bossHP)->value();
    EXPECT_TRUE(arena->GetRow(ArenaConstants::Ids::autoLaunchSeconds));
    EXPECT_FALSE(holiday->GetRow("autoLaunchSeconds"));
    ASSERT_TRUE(config->UpdateConfiguration("ArenaConstants", Wire({"id", "value"}, {{"bossHP", "123"}})));
    EXPECT_EQ(arena->GetRow(ArenaConstants::Ids::bossHP)->value(), 123.0f);
    // A sheet replaces the whole table and is not merged into it: an id that the sheet leaves out
    // can no longer be found.
    EXPECT_FALSE(arena->GetRow(ArenaConstants::Ids::autoLaunchSeconds));
    EXPECT_EQ(holiday->GetRow(HolidayArenaConstants::Ids::bossHP)->value(), holidayBoss);
}

TEST_F(SheetUpdates, AnEmptyNumberCellFailsTheWholeSheetAnEmptyTextDoesNot) {
    const auto alliance = config->GetConfig<AllianceConstantsConfig>("AllianceConstantsConfig");
    // Rows are refilled by position, so a reader holding the first row sees the first row of the new sheet.
    const auto held = alliance->GetRow(AllianceConstantsConfig::Ids::alianceNameMinChar);
    // The checks on the held row mean something only if this id comes first in the shipped sheet
    // too, so the test stops here otherwise.
    ASSERT_EQ(held, alliance->rows.front());
    const int32_t minimum = held->intValue();
    // The fault is in the second row, yet the valid 9 of the first row must not arrive either.
    EXPECT_FALSE(config->UpdateConfiguration(
        "AllianceConstantsConfig", Wire({"id", "intValue", "stringValue"},
                                        {{"alianceNameMinChar", "9", ""}, {"unlockDialogHeroes", "", "Mira"}})));
    EXPECT_EQ(held->intValue(), minimum) << "a failed sheet changes no row";
    EXPECT_EQ(CountLines("when populating rows of configuration AllianceConstantsConfig"), 1u);
    // The same sheet with "0" in place of the empty number is accepted, empty stringValue
    // included.
    ASSERT_TRUE(config->UpdateConfiguration(
        "AllianceConstantsConfig", Wire({"id", "intValue", "stringValue"},
                                        {{"alianceNameMinChar", "9", ""}, {"unlockDialogHeroes", "0", "Mira"}})));
    EXPECT_EQ(held->intValue(), 9) << "a held row sees the new value";
    EXPECT_EQ(held->stringValue(), "");
    EXPECT_EQ(alliance->GetRow(AllianceConstantsConfig::Ids::unlockDialogHeroes)->stringValue(), "Mira");
    EXPECT_FALSE(alliance->GetRow(AllianceConstantsConfig::Ids::maxOfficers)) << "the new sheet lacks it";
}

TEST_F(SheetUpdates, TheMainOperationPackTakesNoSheet) {
    // The table itself exists and can be fetched, so the refusal below comes from its rows and not
    // from an unknown name.
    ASSERT_TRUE(config->GetConfig<MainOperationPackConfig>("MainOperationPackConfig"));
    EXPECT_FALSE(config->UpdateConfiguration("MainOperationPackConfig", Wire({"id"}, {{"x"}})));
    EXPECT_EQ(CountLines("configuration row 'MainOperationPackConfig' doesn't implement Deserialize method"), 1u);
}

}  // namespace
}  // namespace TablesTests
