#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/world/WorldFixture.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/ModelRenderer.h"

namespace Engine::Testing {
namespace {

class GameObjectLoaderTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Assets::ResetForTests();
        Assets::Initialize({ResourceIndex::roots(), {}, {}});
    }
    void TearDown() override {
        Assets::ResetForTests();
        WorldTest::TearDown();
    }
};

TEST_F(GameObjectLoaderTest, AModelKeyGivesATemplateWhoseCopiesGrowTheModelsNodes) {
    if (!HasArt()) GTEST_SKIP() << "the build made no models";
    Ref<GameObject> model = Assets::Load<GameObject>("art/models/weapon_NolanRifle.gltf");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "weapon_NolanRifle");
    EXPECT_EQ(model->scene(), nullptr) << "a template stays out of the scenes";
    EXPECT_EQ(Assets::Load<GameObject>("art/models/weapon_NolanRifle.gltf"), model) << "loads share the template";

    Ref<GameObject> holder = Make("holder");
    Ref<GameObject> first = Instantiate(*model, &holder->transform());
    Ref<GameObject> second = Instantiate(*model, &holder->transform());
    for (const Ref<GameObject>& copy : {first, second}) {
        Transform* muzzle = copy->GetComponent<ModelRenderer>()->FindNode("Muzzle");
        ASSERT_NE(muzzle, nullptr);
        EXPECT_EQ(copy->GetComponentsInChildren<MeshRenderer>().size(), 1u) << "each copy builds its mesh once";
    }
    EXPECT_EQ(model->transform().childCount(), 0u) << "building a copy leaves the template bare";
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameObjectLoaderTest, APrefabKeyGivesThePrefabAndOtherKeysFailWithAnError) {
    EXPECT_TRUE(Assets::Load<GameObject>("prefabs/weapons/NolanRifle.xml"));
    EXPECT_TRUE(errors.empty());
    for (const char* key : {"art/weapons/NolanRifle.png", "art/models/no_such_model.gltf"}) {
        errors.clear();
        EXPECT_FALSE(Assets::Load<GameObject>(key)) << key;
        EXPECT_FALSE(errors.empty()) << key;
    }
}

}  // namespace
}  // namespace Engine::Testing
