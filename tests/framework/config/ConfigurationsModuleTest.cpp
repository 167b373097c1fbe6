/*
 * Drives the configuration module through starts, server replies and restarts, and checks which
 * rows, versions and cache files come out. A typical test starts the module, hands it a sheet with
 * Receive and starts it again, when the cached sheet should replace the built-in one. The recorded
 * timestamp shows the state: 5 from the build on a fresh start, the reply's number once its sheet
 * is cached, and 0 when the cache can't be relied on and every sheet is wanted again. The last two
 * tests use the cache class alone, without a module.
 */
#include <gtest/gtest.h>

#include "ConfigModuleFixture.h"
#include "engine/platform/TestFolder.h"
#include "engine/platform/WholeFile.h"

namespace ConfigTests {
namespace {

TEST_F(ConfigModuleTest, ATableIsFetchedOnceAndOnlyAsItsOwnClass) {
    StartConfig();
    const Ref<ProbeConfig> table = Probe();
    ASSERT_TRUE(table);
    const int rebuilds = table->rebuilds;
    // Both fetches must give the same object, since holders of the table expect to see later
    // updates in it.
    EXPECT_EQ(Probe(), table);
    EXPECT_EQ(table->rebuilds, rebuilds) << "a later fetch does not rebuild the index";
    EXPECT_FALSE(config->GetConfig<OtherConfig>("ProbeConfig"));
    EXPECT_FALSE(config->GetConfig<ProbeConfig>("OtherConfig")) << "nothing is remembered for the wrong class";
    EXPECT_TRUE(config->GetConfig<OtherConfig>("OtherConfig"));
    EXPECT_FALSE(config->GetConfig<ProbeConfig>("Absent"));
}

TEST_F(ConfigModuleTest, AnUpdateThatFailsKeepsTheTableAndItsIndex) {
    StartConfig();
    const Ref<ProbeConfig> table = Probe();
    const Ref<ProbeRow> held = table->GetRow(ProbeIds::second);
    const int rebuilds = table->rebuilds;

    // The first row is good and the second fails on "maybe" as its flag, so the error comes after
    // a row has already been read. None of the new values may show: the held row keeps count 2,
    // not 9.
    EXPECT_FALSE(config->UpdateConfiguration(
        "ProbeConfig", Sheet({{"second", "9", "9", "9", "true", "x"}, {"first", "1", "1", "1", "maybe", "y"}})));
    EXPECT_EQ(CountLines("when populating rows of configuration ProbeConfig"), 1u);
    // This row has one cell more than those above, which fails the whole update as well.
    EXPECT_FALSE(config->UpdateConfiguration("ProbeConfig", Sheet({{"second", "1", "1", "1", "true", "x", "extra"}})));
    EXPECT_EQ(CountLines("when populating rows of configuration ProbeConfig"), 2u);
    EXPECT_EQ(table->rebuilds, rebuilds);
    EXPECT_EQ(table->GetRow(ProbeIds::second), held);
    EXPECT_EQ(held->count(), 2);

    // The good update has a single row, so second moves to rows[0] as a new object with count 9,
    // and the index must follow. The row held from before is not written over.
    EXPECT_TRUE(config->UpdateConfiguration("ProbeConfig", Sheet({{"second", "9", "9", "9", "true", "x"}})));
    EXPECT_EQ(table->GetRow(ProbeIds::second), table->rows[0]);
    EXPECT_EQ(table->rows[0]->count(), 9);
    EXPECT_EQ(held->count(), 2) << "a row removed from the table stays readable for whoever holds it";

    EXPECT_FALSE(config->UpdateConfiguration("Absent", Sheet({})));
    EXPECT_EQ(CountLines("Update failed, configuration 'Absent' wasn't found."), 1u);
    // Data without even a header row throws, while an unknown name, as above, only returns false
    // and logs a line.
    EXPECT_THROW(config->UpdateConfiguration("ProbeConfig", {}), std::invalid_argument);
}

TEST_F(ConfigModuleTest, EveryRequestCarriesTheVariantAndVersion) {
    std::vector<std::pair<std::string, std::string>> seen;
    // The script notes both fields of a request and replies at once, so that the send task can
    // finish.
    Script([&](const ServerTests::TestHttpServer::Request& request) {
        seen.emplace_back(Field(request, "variant"), Field(request, "timestamp"));
        return ServerTests::TestHttpServer::Reply{200, R"({"id":1})"};
    });
    StartConfig();
    Send(New<ServerTests::ProbeAction>("probe", false));
    // The first request has to be finished before Receive raises the timestamp, which keeps the
    // two entries in seen in a known order.
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    Receive(ProbeSheet(9, "3"), 9);
    Send(New<ServerTests::ProbeAction>("probe", false));
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<std::string, std::string>{"base", "5"})) << "a fresh install sends the build's";
    EXPECT_EQ(seen[1], (std::pair<std::string, std::string>{"base", "9"}));
}

TEST_F(ConfigModuleTest, ACachedSheetIsReappliedAtTheNextStart) {
    StartConfig();
    // Nothing is cached yet, so the logged container timestamp is 0, while the data itself ends up
    // with the build's 5.
    EXPECT_EQ(CountLines("container timestamp: 0 Environment: DEV"), 1u);
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 5);
    // The received sheet carries count 3 where the built-in one has 1, so the count tells which of
    // the two is in use.
    Receive(ProbeSheet(9, "3"), 9);
    EXPECT_EQ(Probe()->rows.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(CacheFile("ProbeConfig")));

    // With false the load is left part way, so the effect of its first frame can be seen before
    // the frames below complete it.
    StartConfig(false);
    EXPECT_EQ(Probe()->rows.at(0)->count(), 3) << "the first frame re-applies up to three tables";
    EXPECT_EQ(config->GetConfigurationsData()->loadedConfigs(), std::vector<std::string>{"ProbeConfig"});
    RunFrames(3);
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 9);
    EXPECT_EQ(CountLines("Loaded configs from cache: ProbeConfig"), 1u);

    // Another client version does not take the cache.
    clientVersion = "0.2.0";
    StartConfig();
    // Count 1 is the built-in value: the cached 3 is still on disk but was written under the
    // earlier clientVersion.
    EXPECT_EQ(Probe()->rows.at(0)->count(), 1);
}

TEST_F(ConfigModuleTest, TheStartUpLoadTakesThreeTablesAFrameUntilItIsFinished) {
    std::string manifest = "sheet,table\n";
    for (const char* name : {"P1", "P2", "P3", "P4", "P5"}) {
        content->WriteSheet(name, "Id,count,big,ratio,flag,note\nfirst,1,1,1,true,a\n");
        // The manifest gives all five names the one class ProbeConfig, which makes more sheets
        // than one frame takes.
        manifest += std::string(name) + ",ProbeConfig\n";
    }
    content->Write(std::string(ConfigurationResources::kManifest), manifest);
    StartConfig();
    for (const char* name : {"P1", "P2", "P3", "P4", "P5"}) {
        auto sheet = ProbeSheet(9, "3");
        // ProbeSheet makes the same rows each time; the changed sheetId is what sends them to P1,
        // P2 and so on.
        sheet->sheetId = name;
        Receive(sheet, 9);
    }

    StartConfig(false);
    // OtherConfig comes first and counts, though its version is the build's.
    EXPECT_EQ(config->GetConfigurationsData()->loadedConfigs(), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(config->GetConfig<ProbeConfig>("P4")->rows.at(0)->count(), 1) << "not yet re-applied";
    // Takes the remaining sheets at once, without waiting for another frame.
    config->FinishInitialization();
    EXPECT_EQ(config->GetConfig<ProbeConfig>("P5")->rows.at(0)->count(), 3);
    EXPECT_EQ(CountLines("Rest of configs loaded from cache: P3,P4,P5"), 1u);
    // These frames give the interrupted load a chance to go on. If it did, sheets would be applied
    // again and the list would grow beyond its five names.
    RunFrames(2);
    EXPECT_TRUE(config->GetConfigurationsData()->initialized()) << "the interrupted load has stopped";
    EXPECT_EQ(config->GetConfigurationsData()->loadedConfigs().size(), 5u);
}

TEST_F(ConfigModuleTest, ADamagedCacheFileFallsBackAndAsksForEverySheet) {
    StartConfig();
    Receive(ProbeSheet(9, "3"), 9);
    // Extra bytes at the end leave the file in place but no longer loadable, so the start has to
    // cope with a file that exists and fails.
    std::ofstream(CacheFile("ProbeConfig"), std::ios::binary | std::ios::app) << "damage";
    StartConfig();
    EXPECT_EQ(Probe()->rows.at(0)->count(), 1) << "the built-in rows stay";
    // Zero, and not the build's 5, makes the server send all sheets again, including the one whose
    // cached copy was lost.
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 0);
    EXPECT_EQ(CountLines("failed to load configuration ProbeConfig"), 1u);

    // Cut down to ten bytes, the file fails with a different message from the one for appended
    // bytes.
    std::filesystem::resize_file(CacheFile("ProbeConfig"), 10);
    StartConfig();
    EXPECT_EQ(CountLines("failed to read crypto data from file"), 1u);
    std::filesystem::remove(CacheFile("ProbeConfig"));
    StartConfig();
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 0) << "a missing file asks for every sheet too";

    // The next reply brings every sheet, and the cache fits again.
    Receive(ProbeSheet(10, "4"), 10);
    StartConfig();
    EXPECT_EQ(Probe()->rows.at(0)->count(), 4);
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 10);
}

TEST_F(ConfigModuleTest, ASheetThatCannotBeCachedKeepsTheVersionAtZero) {
    StartConfig();
    const auto folder = CacheFile("ProbeConfig").parent_path();
    std::filesystem::remove_all(folder);
    // A plain file now has the folder's name, so no cache file can be created below it and the
    // save has to fail.
    std::ofstream(folder) << "a file where the folder belongs";
    Receive(ProbeSheet(9, "3"), 9);
    EXPECT_EQ(CountLines("Configuration data were not encrypted serialized"), 1u);
    // Had the timestamp become 9, the server would take the sheet as received, though no restart
    // could find it. The sheet's own version stays at the build's 5 for the same reason.
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 0);
    EXPECT_EQ(config->GetConfigurationsData()->configsVersions().at("ProbeConfig"), 5);

    // A sheet that does not apply is neither cached nor recorded.
    std::filesystem::remove(folder);
    // The text goes into the count column, so the sheet fails before it gets as far as the cache.
    // The folder is usable again by now, so a missing file can only come from that.
    Receive(ProbeSheet(11, "not a number"), 11);
    EXPECT_FALSE(std::filesystem::exists(CacheFile("ProbeConfig")));
    EXPECT_EQ(config->GetConfigurationsData()->configsVersions().at("ProbeConfig"), 5);
}

TEST_F(ConfigModuleTest, AnotherEnvironmentResetsTheRecord) {
    // The built-in record names "elsewhere" while the module runs as "test". Its timestamp 5
    // belongs to the other environment, so it is dropped to 0 and the container takes "test".
    content->Write(std::string(ConfigurationsData::kBuiltInPath),
                   R"({"version":"0.1.0","variant":"base","timestamp":5,"environment":"elsewhere"})");
    StartConfig();
    EXPECT_EQ(CountLines("Environments mismatch, will load all configs"), 1u);
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 0);
    EXPECT_EQ(config->GetConfigurationsData()->container().environment, "test");
}

TEST(ConfigurationCacheNames, AreWholeBlocksInUrlSafeBase64) {
    const ConfigurationCache cache(
        ConfigurationCacheKeys::FromHex("9e07d1f4a2c86b35e0f7a9d12c4b6e88", "b71e04c9f2d5a8e3306c1f7bd94e2a65",
                                        "e4c2b9d07a1f386c5b20d8e9f41a7c3d"),
        "cache");
    // An empty name fills no block, which leaves nothing but the extension.
    EXPECT_EQ(cache.GetConfigurationCryptoPath("").filename(), ".cfg");
    // Sixteen characters fill one block of 16 bytes, which is 22 characters of base64 without
    // padding. Seventeen need a second block, and 32 bytes give 43 characters.
    EXPECT_EQ(cache.GetConfigurationCryptoPath("SixteenCharsName").stem().string().size(), 22u);
    EXPECT_EQ(cache.GetConfigurationCryptoPath("SeventeenCharName").stem().string().size(), 43u);
    const std::string name = cache.GetConfigurationCryptoPath("AdsConfig").stem().string();
    // A slash would split the file name into folders, so the URL-safe alphabet is needed here, and
    // the padding sign is left off.
    EXPECT_EQ(name.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(cache.GetConfigurationCryptoPath("AdsConfig").stem(), name) << "the same on every run";
}

TEST(ConfigurationCacheFiles, TakeAFreshVectorEachSave) {
    Engine::Testing::TestFolder folder("config-cache");
    const auto keys = ConfigurationCacheKeys::FromHex(
        "9e07d1f4a2c86b35e0f7a9d12c4b6e88", "b71e04c9f2d5a8e3306c1f7bd94e2a65", "e4c2b9d07a1f386c5b20d8e9f41a7c3d");
    const ConfigurationCache cache(keys, folder.path());
    // The rows hold the awkward cases: an empty row, a missing cell that must not come back as
    // empty text, and a cell with an accent, a comma and quotes.
    const SheetData rows{{"Id", "note"}, {}, {"a", std::nullopt}, {"b", "é, \"quoted\""}};
    // Reads the file anew at each call. An unreadable file gives empty text.
    auto bytes = [&] { return Engine::WholeFile::Read(cache.GetConfigurationCryptoPath("Probe")).value_or(""); };
    cache.Save("Probe", rows);
    const std::string first = bytes();
    cache.Save("Probe", rows);
    // Rows and keys are the same for both saves, so only the fresh vector can make the bytes
    // differ.
    EXPECT_NE(bytes(), first);
    EXPECT_EQ(cache.Load("Probe"), rows);
    EXPECT_EQ(first.find("quoted"), std::string::npos) << "the rows are enciphered";
    auto otherKey = keys;
    // One changed bit in the content key must end in an exception and not in garbled rows.
    otherKey.contentKey[0] ^= 1;
    EXPECT_ANY_THROW(ConfigurationCache(otherKey, folder.path()).Load("Probe"));
}

}  // namespace
}  // namespace ConfigTests
