#include <gtest/gtest.h>

#include "../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/mission/lighting/SceneLightning.h"

namespace LightingTests {
namespace {

using Engine::Ref;

class SceneLightningTest : public FrameworkTests::FrameworkTest {
protected:
    /// The map's "Lightning" root with a day and a night mood, and the component that picks one.
    Ref<Kelvo::SceneLightning> Moods() {
        auto root = Engine::GameObject::Create("Lightning");
        for (const char* name : {"Harbor-Day", "Harbor-Night"}) {
            auto mood = Engine::GameObject::Create(name, &root->transform());
            moods.push_back(mood);
            auto lighting = mood->AddComponent<Engine::Lighting>();
            *static_cast<std::string*>(Engine::TypeOf<Engine::Lighting>().FindField("name")->At(lighting.get())) = name;
        }
        return root->AddComponent<Kelvo::SceneLightning>();
    }
    std::vector<Ref<Engine::GameObject>> moods;
};

TEST_F(SceneLightningTest, AMissionShowsExactlyTheMoodItNamesAndAnUnknownOneChangesNothing) {
    auto lightning = Moods();
    EXPECT_FALSE(moods[0]->activeSelf()) << "nothing shows before a mission picks";
    EXPECT_FALSE(moods[1]->activeSelf());
    lightning->LoadAsync("Harbor-Night").Forget();
    EXPECT_FALSE(moods[0]->activeSelf());
    EXPECT_TRUE(moods[1]->activeSelf());
    ASSERT_TRUE(lightning->scenario());
    EXPECT_EQ(lightning->scenario()->name(), "Harbor-Night");
    EXPECT_EQ(Engine::Lighting::current(), lightning->scenario());

    lightning->LoadAsync("Harbor-Fog").Forget();
    EXPECT_TRUE(moods[1]->activeSelf());
    EXPECT_EQ(lightning->scenario()->name(), "Harbor-Night");
    EXPECT_EQ(Kelvo::SceneLightning::DefaultScenarioName("Harbor"), "Harbor-Day");
}

}  // namespace
}  // namespace LightingTests
