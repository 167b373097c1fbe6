#include "game/modes/campaign/records/FlashTween.h"

#include <gtest/gtest.h>

#include "engine/world/WorldFixture.h"

namespace KelvoTests {

using FlashTweenTest = Engine::Testing::WorldTest;

// Frames of 1/30 s: the flash waits its delay dark, lights once, and is dark again half a second later; stopping the
// tween it left running during the wait keeps it dark.
TEST_F(FlashTweenTest, AFlashLightsAfterItsDelayFadesInHalfASecondAndStopsWithItsTween) {
    auto owner = Make("Record");
    auto flash = owner->AddComponent<Engine::Image>();
    flash->SetAlpha(0);
    Engine::Tween running;
    int lit = 0;
    Kelvo::PlayFlash(owner.get(), flash, 0.2f, running, [&lit] { ++lit; });
    Frames(4);
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(lit, 0);
    Frames(3);
    EXPECT_EQ(lit, 1);
    EXPECT_GT(flash->alpha(), 0.5f);
    Frames(17);
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(lit, 1);

    Kelvo::PlayFlash(owner.get(), flash, 0.2f, running, [&lit] { ++lit; });
    running.Kill();
    Frames(30);
    EXPECT_EQ(flash->alpha(), 0);
    EXPECT_EQ(lit, 1);
}

}  // namespace KelvoTests
