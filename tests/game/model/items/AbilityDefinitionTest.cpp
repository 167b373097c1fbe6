/*
 * Loads the ability definitions that ship with the game and checks that each is of a concrete kind
 * and carries a setup. Unlike tests that write their own content, it points the resource index and
 * the asset system at the real content roots for the length of a test and resets both afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/scene/ContentFixture.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "game/model/items/abilities/AbilityDefinition.h"

namespace ItemsTests {
using namespace Kelvo;

/// The game's own ability definitions.
class AbilityDefinitionTest : public Engine::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        m_Roots = Engine::ResourceIndex::roots();
        // The source tree's content and what the build made of its recipes: setups name sounds and models.
        const auto roots = Engine::ContentIndex::FindRoots(std::filesystem::canonical("/proc/self/exe"));
        Engine::ResourceIndex::SetRoots(roots);
        // Clear what an earlier test may have left before initialising the assets with the same
        // roots as the index.
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({roots, {}, {}});
    }
    void TearDown() override {
        Engine::ResourceIndex::SetRoots(m_Roots);
        Engine::Assets::ResetForTests();
        ContentTest::TearDown();
    }
    // Goes two directories up from the fixture root to the source tree's content, which is used to
    // list the files. Loading itself goes through the roots set above.
    std::filesystem::path Content() const { return FixtureRoot().parent_path().parent_path() / "content"; }

private:
    std::vector<std::filesystem::path> m_Roots;
};

TEST_F(AbilityDefinitionTest, EveryDefinitionIsOfItsKindAndHoldsTheSetupOfThatKind) {
    const auto rocket = Engine::DefinitionAssets::Load<AbilityDefinition>("definitions/abilities/AsheRocket");
    ASSERT_TRUE(rocket.As<RocketAbilityDefinition>());
    EXPECT_TRUE(rocket->GetAbilitySetup().As<RocketAbilitySetup>());
    EXPECT_FALSE(Engine::New<AbilityDefinition>()->GetAbilitySetup()) << "a definition of no kind has no setup";
    int kinds = 0;
    for (const auto& file : std::filesystem::directory_iterator(Content() / "definitions" / "abilities")) {
        // Definitions are loaded by path without extension, so a file AsheRocket.xml becomes
        // definitions/abilities/AsheRocket.
        const std::string path = "definitions/abilities/" + file.path().stem().string();
        const auto definition = Engine::DefinitionAssets::Load<AbilityDefinition>(path);
        // Stops at the first file that fails to load, as the checks below dereference it. The last
        // logged error is added when there is one.
        ASSERT_TRUE(definition) << path << (errors.empty() ? "" : " " + errors.back());
        EXPECT_TRUE(definition->GetAbilitySetup()) << path;
        EXPECT_NE(definition->GetType().name, "AbilityDefinition") << path << " names its kind";
        ++kinds;
    }
    // This counts files, not different kinds. It must be raised or lowered when an ability
    // definition is added or removed, and it also catches a listing that comes back empty.
    EXPECT_EQ(kinds, 27);
}

}  // namespace ItemsTests
