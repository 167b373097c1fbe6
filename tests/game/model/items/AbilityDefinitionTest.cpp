#include <gtest/gtest.h>

#include <filesystem>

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
        Engine::ResourceIndex::SetRoots({Content()});
    }
    void TearDown() override {
        Engine::ResourceIndex::SetRoots(m_Roots);
        ContentTest::TearDown();
    }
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
        const std::string path = "definitions/abilities/" + file.path().stem().string();
        const auto definition = Engine::DefinitionAssets::Load<AbilityDefinition>(path);
        ASSERT_TRUE(definition) << path;
        EXPECT_TRUE(definition->GetAbilitySetup()) << path;
        EXPECT_NE(definition->GetType().name, "AbilityDefinition") << path << " names its kind";
        ++kinds;
    }
    EXPECT_EQ(kinds, 26);
}

}  // namespace ItemsTests
