/*
 * Checks where the data folder lies by default and that text files stay inside it. The folder is
 * process-wide state, so the file test first points it at a temporary one; after that, relative
 * names given to TextFile land there.
 */
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TestFolder.h"

namespace DataFolderTestSample {
using namespace Engine;

TEST(DataFolder, FollowsTheDataHomeConvention) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv calls below may invalidate the string that getenv
    // returned.
    std::string before = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DataFolder::Default(), "/srv/data/kelvo-orvands");
    // A relative value is ignored, and the default under the home folder is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder::Default(), std::filesystem::path(std::getenv("HOME")) / ".local/share/kelvo-orvands");
    if (saved)
        setenv("XDG_DATA_HOME", before.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(DataFolder, KeepsTextFilesInsideAndRefusesEscapes) {
    Testing::TestFolder folder("data");
    DataFolder::Set(folder.path());
    EXPECT_FALSE(TextFile::Read("saves/one.json"));
    TextFile::Write("saves/one.json", "{\"a\":1}");
    EXPECT_EQ(TextFile::Read("saves/one.json"), "{\"a\":1}");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "saves/one.json"));
    // Dots are fine as long as the resolved path stays inside.
    EXPECT_TRUE(TextFile::Read("saves/../saves/one.json"));
    EXPECT_TRUE(TextFile::Delete("saves/one.json"));
    EXPECT_FALSE(TextFile::Exists("saves/one.json"));

    // The last three name the folder itself rather than a file in it, and are refused as well.
    for (const char* escape : {"../outside.txt", "saves/../../outside.txt", "/etc/passwd", "", ".", "saves/.."}) {
        EXPECT_THROW(DataFolder::Resolve(escape), FileError) << escape;
        EXPECT_THROW(TextFile::Write(escape, "x"), FileError) << escape;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "outside.txt"));
}

TEST(AtomicFile, ReportsAFolderItCannotWrite) {
    EXPECT_THROW(AtomicFile::Write("/nonexistent-folder/file", "x"), FileError);
}

}  // namespace DataFolderTestSample
