/*
 * Checks how CSV sheets become configuration tables: the class comes from the sheet's own name, or
 * from the manifest when the two differ. Each test writes its sheets first and then loads them by
 * name; a sheet that can't become a table gives an empty result instead of an exception.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"

namespace ConfigTests {
namespace {

using ConfigurationBuiltIns = ConfigTest;

TEST_F(ConfigurationBuiltIns, ASheetFileBecomesATableOfItsClass) {
    WriteSheet("ProbeConfig", "Id,count,big,ratio,flag,note\nfirst,1,10,0.25,true,\"a, b\"\nsecond,2\n");
    WriteContent(std::string(ConfigurationResources::kManifest), "sheet,table\nProbeConfigCopy,ProbeConfig\n");
    // No class is called ProbeConfigCopy, so the load below works only through the manifest line
    // that maps it to ProbeConfig.
    WriteSheet("ProbeConfigCopy", "Id,count\nthird,3\n");
    EXPECT_EQ(ConfigurationResources::SheetNames(), (std::vector<std::string>{"ProbeConfig", "ProbeConfigCopy"}));

    const auto table = ConfigurationResources::Load("ProbeConfig").As<ProbeConfig>();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[0]->note(), "a, b");
    EXPECT_EQ(table->rows[1]->big(), 10) << "a short row takes the cells of the row before";
    const auto copy = ConfigurationResources::Load("ProbeConfigCopy").As<ProbeConfig>();
    ASSERT_TRUE(copy) << "the manifest names the class of a sheet named otherwise";
    EXPECT_EQ(copy->rows.at(0)->count(), 3);
    EXPECT_EQ(ConfigurationResources::SheetOfResource("Configurations/ProbeConfig"), "ProbeConfig");
}

TEST_F(ConfigurationBuiltIns, AMissingOrBadSheetGivesNone) {
    // The empty count cell stands in the first row, where there is no row before to take a value
    // from.
    WriteSheet("ProbeConfig", "Id,count\nfirst,\n");
    WriteSheet("Unclassed", "Id\nfirst\n");
    EXPECT_FALSE(ConfigurationResources::Load("ProbeConfig"));
    EXPECT_EQ(CountLines("tables/Configurations/ProbeConfig.csv does not read"), 1u);
    EXPECT_FALSE(ConfigurationResources::Load("Unclassed"));
    // OtherConfig has no sheet here, which counts as absent and not as bad, so nothing is logged.
    EXPECT_FALSE(ConfigurationResources::Load("OtherConfig"));
    EXPECT_FALSE(ConfigurationResources::Load("../ProbeConfig"));
    EXPECT_EQ(CountLines("#Configs#"), 1u) << "only a sheet that does not read is reported";
}

}  // namespace
}  // namespace ConfigTests
