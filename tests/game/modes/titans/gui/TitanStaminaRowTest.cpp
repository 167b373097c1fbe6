/*
 * Checks the row of stamina pips shown for a hero: how many there are, how many are lit, and how
 * wide the grid becomes. The fixture builds a pip template and a pool over it, then gives the row
 * its grid and pool; after that the tests call Show() with the points left and the points the hero
 * can hold. Pips are rented from the pool and returned to it, so the row has to be cleared while
 * the pool still exists.
 */
#include "game/modes/titans/gui/TitanStaminaRow.h"

#include <gtest/gtest.h>

#include "../../../menu/ChromeFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/gui/module/GUIModule.h"
#include "game/modes/titans/gui/TitanStaminaGui.h"

namespace TitanStaminaRowTests {

using Engine::Ref;
using Kelvo::TitanStaminaGui;
using Kelvo::TitanStaminaRow;

/// A row over a grid, its pips rented from a pool of a pip with its two pictures.
class TitanStaminaRowTest : public MenuTests::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        Ref<Engine::Scene> engineScene = Engine::SceneManager::Create("Titan Stamina Test");
        Engine::SceneManager::SetActive(*engineScene);
        engineScene->container()->Bind(Engine::New<Tarnwick::Core::GUIModule>());
        poolRoot = Engine::GameObject::Create("Scene Root");
        // The root is never activated here. The installer and the pool are started by the explicit
        // calls below instead, which fixes their order.
        poolRoot->SetActive(false);
        auto scene = poolRoot->AddComponent<Tarnwick::Core::Scene>();
        poolRoot->AddComponent<Tarnwick::Core::SceneInstaller>()->InstallBindings(*engineScene,
                                                                                  *engineScene->container());
        pipTemplate = Ref<Engine::GameObject>(new Engine::GameObject("Pip"));
        pipTemplate->AddComponent<Engine::RectTransform>();
        auto pip = pipTemplate->AddComponent<TitanStaminaGui>();
        // The pictures are private fields, set by name as a prefab would fill them. Both are in
        // place before the pool is built on this template, so that the rented pips have them.
        SetField(*pip, "m_Stamina",
                 Engine::GameObject::Create("Stamina", &pipTemplate->transform())->AddComponent<Engine::Image>());
        SetField(*pip, "m_Animation",
                 Engine::GameObject::Create("Flash", &pipTemplate->transform())->AddComponent<Engine::Image>());
        auto pool = poolRoot->AddComponent<Tarnwick::Core::GuiPool>();
        pool->pools = {Engine::New<Tarnwick::Core::BasicGuiPool>(pip.As<Engine::Component>())};
        pool->Construct(scene);
        grid = Engine::GameObject::Create("Grid")->AddComponent<Engine::RectTransform>();
        // The height of 44 is there to show later that the row resizes the grid's width and leaves
        // its height alone.
        grid->SetSizeDelta({10, 44});
        row.Use(grid, pool);
    }
    void TearDown() override {
        // Gives the pips back before the base fixture takes down what they live in.
        row.Clear();
        ChromeTest::TearDown();
    }

    Ref<Engine::GameObject> poolRoot;
    Ref<Engine::GameObject> pipTemplate;
    Ref<Engine::RectTransform> grid;
    TitanStaminaRow row;
};

TEST_F(TitanStaminaRowTest, APipForEachPointTheHeroCanHoldTheFirstOnesLitForThePointsLeft) {
    row.Show(1, 3);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_TRUE(row.pip(0)->isActive());
    EXPECT_FALSE(row.pip(1)->isActive());
    EXPECT_FALSE(row.pip(2)->isActive());
    EXPECT_EQ(row.lit(), 1);
    EXPECT_FLOAT_EQ(grid->sizeDelta().x, 3 * TitanStaminaRow::kPipWidth);
    EXPECT_FLOAT_EQ(grid->sizeDelta().y, 44) << "only the width follows the pips";
}

TEST_F(TitanStaminaRowTest, ARedrawKeepsThePipsItHasAndGivesTheSurplusBackFromTheEnd) {
    row.Show(3, 3);
    const auto first = row.pip(0);
    const auto second = row.pip(1);
    // The capacity falls from 3 to 2, so the third pip goes back. The first two must be the same
    // objects as before, now dark, not new ones in their place.
    row.Show(0, 2);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row.pip(0).get(), first.get());
    EXPECT_EQ(row.pip(1).get(), second.get());
    EXPECT_EQ(row.lit(), 0);
    // Growing from 2 to 4 rents two pips and lights the first two again.
    row.Show(2, 4);
    EXPECT_EQ(row.size(), 4u);
    EXPECT_EQ(row.pip(0).get(), first.get()) << "only the missing pips are rented";
    EXPECT_EQ(row.lit(), 2);
    row.Show(0, 0);
    EXPECT_EQ(row.size(), 0u);
    EXPECT_FLOAT_EQ(grid->sizeDelta().x, TitanStaminaRow::kPipWidth) << "an empty row is one pip wide";
}

TEST_F(TitanStaminaRowTest, ASpentPipGoesDarkAfterItsDelay) {
    row.Show(2, 3);
    row.pip(1)->Animate(0.1f, 0.01f);
    // The pip stays lit right after the call and goes dark once frames have run. lit() then falls
    // from 2 to 1 without another Show(), so it follows the pips themselves and not the last
    // numbers shown.
    EXPECT_TRUE(row.pip(1)->isActive());
    RunFrames(20);
    EXPECT_FALSE(row.pip(1)->isActive());
    EXPECT_EQ(row.lit(), 1);
}

}  // namespace TitanStaminaRowTests
