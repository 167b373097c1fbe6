/*
 * Runs the content checks over a small tree of files written by each test, and looks for the
 * problems they return. The fixture points the process-wide content roots and asset system at a
 * temporary folder, then puts the old roots back and drops what was loaded, so that no test sees
 * another's files.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/drive/ContentChecks.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"

namespace Engine {
namespace {

/// A content tree of a few files, in place of the real one while a test runs.
class ContentChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("kelvo-content-check-" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        // Has to be read before SetRoots replaces the roots, since TearDown restores them from
        // here.
        savedRoots = ResourceIndex::roots();
        ResourceIndex::SetRoots({root});
        Assets::Initialize({{root}, {}, {}});
        // Prefabs remembered from an earlier tree would otherwise stand in for the files of this
        // one.
        SceneFile::ForgetPrefabs();
    }
    void TearDown() override {
        ResourceIndex::SetRoots(savedRoots);
        Assets::ResetForTests();
        SpriteAtlases::Clear();
        SceneFile::ForgetPrefabs();
        DefinitionAssets::Forget();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        // The stream is a temporary, so it is flushed and closed by the end of the statement and
        // the file is complete before a check reads it.
        std::ofstream(root / path) << text;
    }
    bool Reports(const std::vector<std::string>& problems, const std::string& part) {
        for (const std::string& problem : problems) {
            // Matches any part of a message, so a test can ask for a family prefix or a file name
            // alone.
            if (problem.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path root;
    std::vector<std::filesystem::path> savedRoots;
};

TEST_F(ContentChecksTest, EveryFamilyReportsItsBadFilesByName) {
    Write("scenes/good.xml", "<Scene><Object name=\"A\"/></Scene>");
    // The Object and Scene elements are left open, so this is not well-formed XML.
    Write("scenes/broken.xml", "<Scene><Object name=\"A\">");
    Write("prefabs/ghost.xml", "<Prefab><Object name=\"Ghost\"><NoSuchComponent/></Object></Prefab>");
    Write("definitions/odd.xml", "<NoSuchDefinition/>");
    // The atlas itself is well formed; what it lacks is the image beside it.
    Write("sprites/lonely.xml", "<atlas image=\"lonely.png\" width=\"4\" height=\"4\"/>");
    const auto problems = ContentChecks::RunAll();
    EXPECT_TRUE(Reports(problems, "scenes: ")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Reports(problems, "broken.xml")) << ::testing::PrintToString(problems);
    EXPECT_FALSE(Reports(problems, "good")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Reports(problems, "prefabs: ")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Reports(problems, "NoSuchComponent")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Reports(problems, "definitions: definitions/odd")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Reports(problems, "atlases: sprites/lonely.xml: its image sprites/lonely.png is missing"))
        << ::testing::PrintToString(problems);
}

TEST_F(ContentChecksTest, GoodContentHasNoProblems) {
    Write("scenes/good.xml", "<Scene><Object name=\"A\"/></Scene>");
    Write("prefabs/box.xml", "<Prefab><Object name=\"Box\"/></Prefab>");
    // A file under definitions may also hold a prefab, which must not be reported as an unknown
    // definition.
    Write("definitions/setup/installer.xml", "<Prefab><Object name=\"Installer\"/></Prefab>");
    auto problems = ContentChecks::RunAll();
    // The type tests register a class under a taken name on purpose, and the registry keeps that for good.
    std::erase_if(problems, [](const std::string& problem) { return problem.starts_with("type names: "); });
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace Engine
