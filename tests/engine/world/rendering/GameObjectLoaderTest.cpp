/*
 * Loads models, prefabs and materials by their content keys and checks both what comes back and
 * the errors that get logged. The fixture points Assets at the real content roots before each test
 * and resets it afterwards. Bad material files are not read from content but handed to
 * MaterialFile's parsers as text, so the line number in an expected message can be counted in the
 * string beside it. The errors list runs on through a test, which is why each failing case clears
 * it first.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/ui/UiMaterial.h"
#include "engine/world/WorldFixture.h"
#include "engine/world/rendering/MaterialFile.h"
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
        // Assets is reset while the world still stands, in the reverse of the set-up order.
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
    // Compares the references, so a second object with equal contents would not pass.
    EXPECT_EQ(Assets::Load<GameObject>("art/models/weapon_NolanRifle.gltf"), model) << "loads share the template";

    Ref<GameObject> holder = Make("holder");
    Ref<GameObject> first = Instantiate(*model, &holder->transform());
    Ref<GameObject> second = Instantiate(*model, &holder->transform());
    for (const Ref<GameObject>& copy : {first, second}) {
        // Looking up a node by name needs the model's nodes, so by this point the copy must have
        // grown them.
        Transform* muzzle = copy->GetComponent<ModelRenderer>()->FindNode("Muzzle");
        ASSERT_NE(muzzle, nullptr);
        // Counted after the look-up above, so a copy that built its nodes both on creation and on
        // FindNode would show 2. The count starts at the copy and not at the holder, so the two
        // copies do not add up.
        EXPECT_EQ(copy->GetComponentsInChildren<MeshRenderer>().size(), 1u) << "each copy builds its mesh once";
    }
    EXPECT_EQ(model->transform().childCount(), 0u) << "building a copy leaves the template bare";
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameObjectLoaderTest, APrefabKeyGivesThePrefabAndOtherKeysFailWithAnError) {
    EXPECT_TRUE(Assets::Load<GameObject>("prefabs/weapons/NolanRifle.xml"));
    EXPECT_TRUE(errors.empty());
    // The first key has an extension that gives no GameObject, the second has a model's extension
    // but names no model. Both must give null and log something.
    for (const char* key : {"art/weapons/NolanRifle.png", "art/models/no_such_model.gltf"}) {
        errors.clear();
        EXPECT_FALSE(Assets::Load<GameObject>(key)) << key;
        EXPECT_FALSE(errors.empty()) << key;
    }
}

/// Materials written by hand load through the same keys.
using MaterialFileTest = GameObjectLoaderTest;

TEST_F(MaterialFileTest, AMaterialKeyGivesItsShaderValuesAndKeywordsAndABadFileNamesItsLine) {
    Ref<Material> immune = Assets::Load<Material>("materials/TitanImmune.xml");
    ASSERT_TRUE(immune);
    EXPECT_EQ(immune->shader(), "RimTransparent");
    EXPECT_TRUE(immune->IsTransparent()) << "the shader brings its blend";
    EXPECT_TRUE(immune->properties.Has("_RimColor"));
    EXPECT_TRUE(errors.empty());

    Ref<Material> parsed = MaterialFile::Parse(
        "<Material shader=\"Unlit\" renderQueue=\"3100\">\n  <Color name=\"_Color\" value=\"FF000080\"/>\n"
        "  <Float name=\"_Outline\" value=\"0.5\"/>\n  <Keyword name=\"GLOW\"/>\n</Material>",
        "glow");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->renderQueue, 3100);
    // The colour is written as RRGGBBAA: the last pair, 80 in hex, is 128, so alpha is 128/255,
    // about 0.502.
    EXPECT_FLOAT_EQ(parsed->GetColor().a, 128.f / 255.f);
    EXPECT_FLOAT_EQ(parsed->properties.GetFloat("_Outline"), 0.5f);
    EXPECT_TRUE(parsed->IsKeywordEnabled("GLOW"));

    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {"<Material>\n</Material>", "bad:1: <Material> needs 'shader'"},
        {"<Material shader=\"Lit\">\n  <Float name=\"_Outline\" value=\"wide\"/>\n</Material>",
         "bad:2: 'value' is not a number"},
        {"<Material shader=\"Lit\">\n\n  <Colour name=\"_Color\" value=\"FFFFFF\"/>\n</Material>",
         "bad:3: <Colour> is no material value"},
        {"<Texture/>", "bad:1: the file holds no <Material>"},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_FALSE(MaterialFile::Parse(c.text, "bad")) << c.text;
        // A refused file logs exactly one error. The assert also stops the test before errors[0]
        // is read from an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
    }
}

TEST_F(MaterialFileTest, ACanvasMaterialKeyGivesItsShaderAndColoursAndRefusesWhatACanvasCannotDraw) {
    Ref<UiMaterial> season = Assets::Load<UiMaterial>("materials/ui/CycleHalloweenParticles.xml");
    ASSERT_TRUE(season);
    EXPECT_EQ(season->shader(), "UI/Default");
    EXPECT_FLOAT_EQ(season->GetColor("_Color").r, 1.f);
    EXPECT_TRUE(errors.empty());

    Ref<UiMaterial> parsed = MaterialFile::ParseUi(
        "<UiMaterial shader=\"UI/Greyscale\">\n  <Float name=\"_MinX\" value=\"0.25\"/>\n</UiMaterial>", "window");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->shader(), "UI/Greyscale");
    EXPECT_FLOAT_EQ(parsed->GetFloat("_MinX"), 0.25f);

    // A keyword that Parse accepts in a <Material> is refused here, and so is a file whose root is
    // <Material>: the two parsers do not take each other's files.
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {"<UiMaterial>\n</UiMaterial>", "bad:1: <UiMaterial> needs 'shader'"},
        {"<UiMaterial shader=\"UI/Default\">\n  <Keyword name=\"GLOW\"/>\n</UiMaterial>",
         "bad:2: <Keyword> is no canvas material value"},
        {"<Material shader=\"Lit\"/>", "bad:1: the file holds no <UiMaterial>"},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_FALSE(MaterialFile::ParseUi(c.text, "bad")) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace Engine::Testing
