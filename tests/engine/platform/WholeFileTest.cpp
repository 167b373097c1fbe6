#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/TestFolder.h"
#include "engine/platform/WholeFile.h"

namespace WholeFileTestSample {
using namespace Engine;

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(WholeFile, GivesEveryByteAndTellsAnEmptyFileFromAMissingOne) {
    Testing::TestFolder folder("whole-file");
    // NULs, a lone carriage return and a missing final line end must all come back as they were.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\xff\r", 17);
    Write(folder.path() / "binary", binary);
    Write(folder.path() / "empty", "");
    // Larger than one read, so the pieces must join in order.
    std::string large(200 * 1024 + 7, '\0');
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);
    Write(folder.path() / "large", large);

    EXPECT_EQ(WholeFile::Read(folder.path() / "binary"), binary);
    EXPECT_EQ(WholeFile::Read(folder.path() / "large"), large);
    const auto empty = WholeFile::Read(folder.path() / "empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");
}

TEST(WholeFile, GivesNothingForWhatCannotBeRead) {
    Testing::TestFolder folder("whole-file-unreadable");
    EXPECT_FALSE(WholeFile::Read(folder.path() / "missing"));
    EXPECT_FALSE(WholeFile::Read(folder.path())) << "a folder is no file";
}

}  // namespace WholeFileTestSample
