/*
 * Checks that a shot lights a muzzle flash which then fades by real time, and that the burst table
 * picks the right entry for an element. The fixture builds a tinted quad and sets the flash's
 * starting alpha and fade speed; the tests shoot, step frames and compare the flash's colour, the
 * material's tint and the renderer's enabled state.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/weapons/effects/ElementMuzzleFlashes.h"
#include "game/mission/weapons/effects/MuzzleFlash.h"

namespace MissionTests {

/// A flash quad whose material is tinted orange, as content gives it.
class MuzzleFlashTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto object = Make("flash");
        renderer = object->AddComponent<Engine::MeshRenderer>();
        auto material = New<Engine::Material>("Additive");
        material->properties.SetColor("_TintColor", {1, 0.5f, 0, 1});
        renderer->SetMesh(Engine::MeshBuilder().Box({0, 0, 0}, {0.1f, 0.1f, 0.01f}, {1, 1, 1, 1}).Build("flash"),
                          {material});
        flash = object->AddComponent<MuzzleFlash>();
        flash->startAlpha = 0.5f;
        flash->SetFadeSpeed(0.05f);
    }
    void TearDown() override {
        // The time scale is global, so a test that slows it down would otherwise also slow the
        // tests that run after it.
        Engine::Time::SetTimeScale(1);
        EnemyTest::TearDown();
    }
    Engine::Color tint() { return renderer->materials().front()->properties.GetColor("_TintColor"); }

    Ref<Engine::MeshRenderer> renderer;
    Ref<MuzzleFlash> flash;
};

TEST_F(MuzzleFlashTest, AShotLightsTheFlashAtARandomRollAndItFadesInRealTimeEvenInSlowMotion) {
    EXPECT_FALSE(renderer->enabled()) << "unlit until the first shot";
    EXPECT_FLOAT_EQ(flash->color().a, 0);
    EXPECT_FLOAT_EQ(flash->color().g, 0.5f) << "the material's own tint";
    // If the fade followed game time, the three frames below would take off only 0.075 instead of
    // 0.3.
    Engine::Time::SetTimeScale(0.25f);
    flash->Shoot();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FLOAT_EQ(flash->color().a, 0.5f);
    Frames(3);  // a tenth of a second of real time: 0.05 for each sixtieth
    EXPECT_NEAR(flash->color().a, 0.5f - 0.05f * 6, 1e-3);
    EXPECT_NEAR(tint().a, flash->color().a, 1e-6) << "the tint reaches the renderer's own material";
    // Five frames are ten sixtieths of a second, and 10 * 0.05 uses up the whole starting alpha of
    // 0.5.
    Frames(2);
    EXPECT_FALSE(renderer->enabled()) << "burnt out after 0.167 s whatever the game's pace";
}

TEST_F(MuzzleFlashTest, ResettingTheColourPutsTheFlashOutOnTheNextFrame) {
    flash->Shoot();
    // The green set here must be gone after the reset, which brings back the material's red of 1
    // but with alpha 0.
    flash->color({0, 1, 0, 0.5f});
    flash->ResetColor();
    EXPECT_FLOAT_EQ(flash->color().a, 0);
    EXPECT_FLOAT_EQ(flash->color().r, 1);
    Frames(1);
    EXPECT_FALSE(renderer->enabled());
}

TEST(ElementMuzzleFlashesTest, AnElementGetsItsFirstBurstAndNoneGetsNone) {
    ElementMuzzleFlashes bursts;
    // None has an entry of its own and must still yield null. Toxic is listed twice, and the first
    // entry, with a count of 4, wins over the later 9.
    bursts.m_ElementMuzzleFlashData = {
        {ElementType::None, {}, 3}, {ElementType::Toxic, {}, 4}, {ElementType::Toxic, {}, 9}};
    EXPECT_EQ(bursts.GetElementMuzzleFlashData(ElementType::None), nullptr);
    ASSERT_NE(bursts.GetElementMuzzleFlashData(ElementType::Toxic), nullptr);
    EXPECT_EQ(bursts.GetElementMuzzleFlashData(ElementType::Toxic)->count, 4);
    EXPECT_EQ(bursts.GetElementMuzzleFlashData(ElementType::Electric), nullptr);
}

}  // namespace MissionTests
