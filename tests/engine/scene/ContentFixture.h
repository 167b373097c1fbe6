#pragma once
#include <filesystem>

#include "SceneFixture.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"

namespace Engine {

/// A scene test that reads its content from the fixture files in tests/content.
class ContentTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_Roots = ResourceIndex::roots();
        ResourceIndex::SetRoots({FixtureRoot()});
        Forget();
    }
    void TearDown() override {
        SceneTest::TearDown();
        Forget();
        ResourceIndex::SetRoots(m_Roots);
    }
    static std::filesystem::path FixtureRoot() {
        // The test program lives in build/<preset>/.
        const auto program = std::filesystem::read_symlink("/proc/self/exe");
        return program.parent_path().parent_path().parent_path() / "tests" / "content";
    }

private:
    static void Forget() {
        SceneFile::ForgetPrefabs();
        DefinitionAssets::Forget();
        ContentReader::ForgetStyles();
    }
    std::vector<std::filesystem::path> m_Roots;
};

/// A content test over the game's own content folder, for checks of what ships.
class ShippedContentTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        ResourceIndex::SetRoots({ShippedRoot()});
    }
    static std::filesystem::path ShippedRoot() { return FixtureRoot().parent_path().parent_path() / "content"; }
};

}  // namespace Engine
