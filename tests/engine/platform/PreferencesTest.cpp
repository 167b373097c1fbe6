/*
 * Saves preferences and opens them again through a second store on the same path, so that the
 * values checked come from the file and not from memory. The other tests start from a file cut
 * short, and from one whose writer process is killed again and again while saving.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/Preferences.h"
#include "engine/platform/TestFolder.h"

namespace PreferencesTestSample {
using namespace Engine;

TEST(Preferences, KeepsKindsAcrossASave) {
    Testing::TestFolder folder("preferences");
    {
        Preferences store(folder.path() / "preferences.json");
        store.SetString("name", "Ann");
        // This is 2^53 + 1, the first whole number a double cannot hold; a store that passed it
        // through a double would give back a number ending in 992.
        store.SetInt("level", 9007199254740993);
        store.SetFloat("volume", 0.5);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        store.Save();
    }
    Preferences store(folder.path() / "preferences.json");
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_EQ(store.GetInt("level"), 9007199254740993);
    EXPECT_EQ(store.GetFloat("volume"), 0.5);
    EXPECT_FALSE(store.HasKey("gone"));
    // A key read as another kind gives the default.
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetFloat("missing", 2.5), 2.5);
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
}

TEST(Preferences, SetsADamagedFileAsideAndStartsEmpty) {
    Testing::TestFolder folder("damaged");
    // The unnamed stream closes at the end of the statement, so the cut-off JSON is on disk before
    // the store opens it.
    std::ofstream(folder.path() / "preferences.json") << "{\"name\":";
    Preferences store(folder.path() / "preferences.json");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "preferences.json.damaged"));
}

// A writer killed at any moment leaves the old or the new store, never a broken one.
TEST(Preferences, SurvivesAWriterKilledMidSave) {
    Testing::TestFolder folder("killed");
    std::filesystem::path file = folder.path() / "preferences.json";
    // One mebibyte makes each save take longer, so a kill is more likely to land in the middle of
    // one.
    constexpr size_t kPayload = 1 << 20;
    {
        Preferences first(file);
        first.SetString("payload", std::string(kPayload, 'a'));
        first.SetInt("round", 0);
        first.Save();
    }
    for (int kill = 0; kill < 6; ++kill) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must never fall back into the test runner, whatever a save throws.
            try {
                Preferences writer(file);
                // Counting goes on from the saved round, and the letter follows its parity: round
                // 0 has 'a', round 1 'b', round 2 'a'. Payload and round can thus be checked
                // against each other.
                for (int64_t round = writer.GetInt("round") + 1;; ++round) {
                    writer.SetString("payload", std::string(kPayload, static_cast<char>('a' + round % 2)));
                    writer.SetInt("round", round);
                    writer.Save();
                }
            } catch (...) {
                _exit(1);
            }
        }
        // The delay grows from 20 to 85 ms over the six kills, so they strike at different points
        // of the saving loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 13 * kill));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it is gone before the file is read.
        waitpid(child, nullptr, 0);

        Preferences reader(file);
        ASSERT_TRUE(reader.HasKey("round")) << "after kill " << kill;
        std::string payload = reader.GetString("payload");
        ASSERT_EQ(payload.size(), kPayload);
        char expected = static_cast<char>('a' + reader.GetInt("round") % 2);
        // A single other letter would mean that the payload mixes two saves or does not belong to
        // the saved round.
        EXPECT_EQ(payload.find_first_not_of(expected), std::string::npos);
    }
    // No store opened in any round, by writer or reader, may have found the file damaged and set
    // it aside.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "preferences.json.damaged"));
}

}  // namespace PreferencesTestSample
