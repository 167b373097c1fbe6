/*
 * Checks how scenery swaps to its far materials, and how children, points and names are found,
 * drawn and trimmed. A MaterialsLod carries renderers with their far sets, and a
 * MaterialsLodManager keeps the registered lods and updates them for a camera position. Objects
 * are built by hand in each scene test, so a lod gets its renderers and far sets before the
 * manager hears of it.
 */
#include <gtest/gtest.h>

#include "../../../framework/core/FrameworkFixture.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/extensions/GeometryExtensions.h"
#include "game/mission/extensions/StringExtension.h"
#include "game/mission/extensions/VantorExtensions.h"
#include "game/mission/lods/MaterialsLod.h"
#include "game/mission/lods/MaterialsLodManager.h"

namespace SceneryUtilitiesTests {
using namespace Kelvo;
using Engine::Vector3;

class SceneryUtilitiesTest : public FrameworkTests::FrameworkTest {};

// The distance goes in squared, the limit of 20 does not. A scale of 4 halves the switching
// distance: 9.9 squared times 4 is 392.04, still under 20 squared (400), while 10.1 squared times
// 4 is 408.04 and counts as far.
TEST_F(SceneryUtilitiesTest, FarSetsSwitchAtTheScaledDistance) {
    struct Case {
        float metres, scale;
        bool far;
    };
    for (const Case& c : {Case{19.9f, 1, false}, Case{20.1f, 1, true}, Case{9.9f, 4, false}, Case{10.1f, 4, true}})
        EXPECT_EQ(MaterialsLodManager::IsFar(c.metres * c.metres, c.scale, 20), c.far) << c.metres << " x" << c.scale;
}

TEST_F(SceneryUtilitiesTest, FarSetsCompareByTheirMaterialsAndAnEqualSetOverwritesTheNearOne) {
    auto a = Engine::New<Engine::Material>(), b = Engine::New<Engine::Material>();
    MaterialsLodManager::MaterialsArrayComparer same;
    EXPECT_TRUE(same(MaterialsLodManager::MaterialSet{a, b}, MaterialsLodManager::MaterialSet{a, b}));
    // Order counts: the same two materials the other way round make a different set.
    EXPECT_FALSE(same(MaterialsLodManager::MaterialSet{a, b}, MaterialsLodManager::MaterialSet{b, a}));
    EXPECT_EQ(same(MaterialsLodManager::MaterialSet{a, b}), same(MaterialsLodManager::MaterialSet{a, b}));

    auto managerObject = Engine::GameObject::Create("Lods");
    auto manager = managerObject->AddComponent<MaterialsLodManager>();
    auto object = Engine::GameObject::Create("House");
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    auto near = Engine::New<Engine::Material>(), far = Engine::New<Engine::Material>();
    renderer->SetSharedMaterials({near});
    auto lod = object->AddComponent<MaterialsLod>();
    lod->renderers = {renderer};
    lod->AssignReplaceMaterials({{far}});
    manager->RegisterLod(lod);
    // Unseen, it keeps its set wherever the camera is.
    manager->UpdateLods(Vector3(0, 0, 500));
    EXPECT_EQ(renderer->sharedMaterials().front(), near);
    // Called on the lod itself, past the manager, so the swap shows without the object ever being
    // seen.
    lod->ReplaceMaterials({{far}});
    EXPECT_EQ(renderer->sharedMaterials().front(), far);

    Engine::DestroyImmediate(*object);
    // The list is read only after one more update, so this holds whether the destroy or the update
    // takes the entry out.
    manager->UpdateLods(Vector3(0));
    EXPECT_TRUE(manager->lods().empty()) << "a destroyed lod leaves the list";
}

TEST_F(SceneryUtilitiesTest, DeepChildSearchIsBreadthFirstFromTheParentItself) {
    // Two objects named Muzzle lie two levels down, one under each child of Hands, and a third
    // lies a level deeper. Creation order sets the child order, so Arm_L has to be made before Gun
    // for its Muzzle to come first.
    auto root = Engine::GameObject::Create("Hands");
    auto arm = Engine::GameObject::Create("Arm_L", &root->transform());
    auto deepMuzzle = Engine::GameObject::Create("Muzzle", &arm->transform());
    auto gun = Engine::GameObject::Create("Gun", &root->transform());
    auto muzzle = Engine::GameObject::Create("Muzzle", &gun->transform());
    Engine::GameObject::Create("Muzzle", &deepMuzzle->transform());

    using Kelvo::Extensions::VantorExtensions;
    EXPECT_EQ(VantorExtensions::FindDeepChild(root->transform(), "Hands").get(), &root->transform());
    EXPECT_EQ(VantorExtensions::FindDeepChild(root->transform(), "Muzzle").get(), &deepMuzzle->transform())
        << "the first of the shallowest, in child order";
    EXPECT_EQ(VantorExtensions::FindDeepChild(gun->transform(), "Muzzle").get(), &muzzle->transform());
    // Names match by case, and a failed search gives an empty reference.
    EXPECT_FALSE(VantorExtensions::FindDeepChild(root->transform(), "muzzle"));
}

TEST_F(SceneryUtilitiesTest, RandomPointsStayInTheBoxAndTextLosesItsEnd) {
    // The box has no height, so y must come out as exactly 2 while x and z spread over their
    // ranges.
    const auto box = Engine::Bounds::MinMax(Vector3(-1, 2, 5), Vector3(3, 2, 6));
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = Kelvo::Extensions::GeometryExtensions::RandomPoint(box);
        EXPECT_TRUE(p.x >= -1 && p.x <= 3 && p.y == 2 && p.z >= 5 && p.z <= 6) << p.x << " " << p.y << " " << p.z;
    }
    // The second argument counts the characters to drop: "(Clone)" has 7. Dropping as many as
    // there are leaves an empty string.
    EXPECT_EQ(Kelvo::Extensions::StringExtension::CutEnd("Rifle(Clone)", 7), "Rifle");
    EXPECT_EQ(Kelvo::Extensions::StringExtension::CutEnd("abc", 3), "");
}

}  // namespace SceneryUtilitiesTests
