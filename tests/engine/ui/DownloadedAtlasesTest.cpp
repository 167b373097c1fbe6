/*
 * Publishes a tiny sprite atlas in a local folder that stands for a remote host, downloads it
 * through the asset system, and checks how it loads, draws, is shared, is released and fails.
 * SetUp writes the picture and the index; Start then sets up the asset system over an empty cache,
 * writes the catalogue and, if asked, fetches the bundles. A test that alters the remote files has
 * to do so before Start, because the download copies what lies there at that moment. Sprites are
 * then looked up by name in SpriteAtlases, next to those of the content's own atlases.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "UiRenderFixture.h"
#include "engine/assets/Downloader.h"
#include "engine/platform/WholeFile.h"
#include "engine/platform/WindowImage.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/ui/DownloadedAtlases.h"

namespace DownloadedAtlasesTest {
using namespace Engine;

constexpr const char* kIndex = R"(<atlas image="Arena/Test.png" width="4" height="2">
  <sprite name="test-red" x="0" y="0" width="2" height="2"/>
  <sprite name="test-green" x="2" y="0" width="2" height="2"/>
</atlas>)";

/// A content host's folder with one atlas, "Arena/Test", whose index and picture are two bundles, downloaded
/// into a cache the way the game fetches remote content.
class DownloadedAtlasesTest : public UiRenderTest {
protected:
    void SetUp() override {
        UiRenderTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("kelvo-downloaded-atlas-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "remote");
        WindowImage picture{4, 2, {}};
        // Pixels run row by row, so pixel % 4 is the column: pixel 6 is column 2 of the second row
        // and green. Columns 0 and 1 are red, which matches the two sprite rectangles in kIndex.
        for (int pixel = 0; pixel < 8; ++pixel) {
            const bool green = pixel % 4 >= 2;
            picture.rgb.insert(picture.rgb.end(), {uint8_t(green ? 0 : 255), uint8_t(green ? 255 : 0), 0});
        }
        ASSERT_TRUE(picture.WritePng((root / "remote" / "Test.png").string()));
        Publish(kIndex);
    }
    void TearDown() override {
        Assets::ResetForTests();
        std::error_code ignored;
        // The error_code overload does not throw when the removal fails, so the base TearDown
        // still runs.
        std::filesystem::remove_all(root, ignored);
        UiRenderTest::TearDown();
    }

    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    void Publish(const std::string& index) { std::ofstream(root / "remote" / "Test.xml", std::ios::binary) << index; }
    static std::string Bytes(const std::filesystem::path& file) { return WholeFile::Read(file).value_or(""); }

    /// A fresh start with an empty cache that finds the atlas in its catalogue and, when asked, downloads it.
    void Start(bool download) {
        Assets::ResetForTests();
        // Bundles left by an earlier Start would otherwise still lie in the cache and could hide
        // what was published since.
        std::filesystem::remove_all(root / "cache");
        Assets::Initialize({{}, root / "cache", New<FileDownloader>()});
        Assets::AddProvider(New<DownloadedAtlases>());
        // The entry's own bundle is the index; the picture is fetched only because it is listed as
        // a dependency.
        std::ofstream(root / "remote" / "catalog.json") << R"({"bundles": [
            {"name": "Arena_Test.atlas", "url": "Test.xml"}, {"name": "Arena_Test.png", "url": "Test.png"}],
            "entries": [{"key": "Arena/Test", "type": "spriteatlas", "bundle": "Arena_Test.atlas",
                         "dependencies": ["Arena_Test.png"]}]})";
        Ref<CatalogLoad> catalog = Assets::LoadCatalog("file://" + (root / "remote" / "catalog.json").string());
        Assets::Update();
        ASSERT_TRUE(catalog->succeeded()) << catalog->error();
        if (!download) return;
        Ref<BundleDownload> fetch = Assets::DownloadDependencies(Assets::Locate("Arena/Test"));
        while (!fetch->isDone()) Assets::Update();
        ASSERT_TRUE(fetch->succeeded()) << fetch->error();
    }

    std::filesystem::path root;
};

TEST_F(DownloadedAtlasesTest, ImagesDrawItsSpritesWhileItIsLoadedAndTheLastReleaseTakesThemAway) {
    Start(true);
    Ref<SpriteAtlas> atlas = Assets::Load<SpriteAtlas>("Arena/Test");
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(SpriteAtlases::Find("test-green"));
    EXPECT_EQ(atlas, SpriteAtlases::Find("test-green").atlas);
    EXPECT_TRUE(SpriteAtlases::Find("coins")) << "the content's atlases stay";

    Ref<Image> image = Sprite("test-green", {400, 400});
    // The native size is that of the sprite's 2x2 cut, not of the 4x2 picture.
    EXPECT_EQ(Vector2(2, 2), image->nativeSize());
    const WindowImage frame = Draw();
    EXPECT_EQ(0x00FF00u, frame.At(270, 480)) << "the sprite's half of the downloaded picture";

    // A second user shares it; the first release leaves it, the last takes its sprites away.
    EXPECT_EQ(atlas, Assets::Load<SpriteAtlas>("Arena/Test"));
    // Load has run twice by now, so the count falls from 2 to 1 here and reaches 0 at the next
    // release.
    Assets::Release<SpriteAtlas>("Arena/Test");
    EXPECT_TRUE(SpriteAtlases::Find("test-red"));
    Assets::Release<SpriteAtlas>("Arena/Test");
    EXPECT_FALSE(SpriteAtlases::Find("test-red"));
    EXPECT_TRUE(SpriteAtlases::Find("coins"));
}

TEST_F(DownloadedAtlasesTest, AnAtlasThatCannotBeReadIsAnErrorLineAndNoAtlas) {
    // Read before the loop, because each case overwrites Test.png and one of them writes only half
    // of it.
    const std::string picture = Bytes(root / "remote" / "Test.png");
    struct Case {
        const char* what;
        std::string index;
        std::string picture;
        bool downloaded;
        const char* cause;
    };
    // Sixty characters of the index end inside the first sprite tag, at "<sprit", so the atlas
    // element is never closed. The last case is valid XML, but its 8x8 contradicts the 4x2
    // picture.
    const Case cases[] = {
        {"not downloaded", kIndex, picture, false, "not XML"},
        {"a truncated index", std::string(kIndex).substr(0, 60), picture, true, "not XML"},
        {"no atlas element", "<sprites/>", picture, true, "no <atlas> element"},
        {"a truncated picture", kIndex, picture.substr(0, picture.size() / 2), true, "its picture is no PNG"},
        {"a picture of another size", R"(<atlas width="8" height="8"/>)", picture, true, "not the size"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.what);
        Publish(fault.index);
        std::ofstream(root / "remote" / "Test.png", std::ios::binary) << fault.picture;
        Start(fault.downloaded);
        // Capturing starts after Start, so the first line comes from the Load below and not from
        // the download.
        LogCapture log;
        EXPECT_FALSE(Assets::Load<SpriteAtlas>("Arena/Test"));
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(std::string::npos, log.lines().front().find("the atlas Arena/Test cannot be read"))
            << log.lines().front();
        EXPECT_NE(std::string::npos, log.lines().front().find(fault.cause)) << log.lines().front();
        EXPECT_FALSE(SpriteAtlases::Find("test-red"));
        // A failed load must not count as a use, or the caller would owe a Release for an atlas it
        // never got.
        EXPECT_EQ(0, Assets::LoadCount<SpriteAtlas>("Arena/Test"));
    }
}

}  // namespace DownloadedAtlasesTest
