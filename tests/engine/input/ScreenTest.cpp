/*
 * Checks how Screen works out the safe area from the screen size, from an area set outright and
 * from insets. The state is static, so both tests end by clearing the area or insets they set.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace Engine {

TEST(ScreenTest, SafeAreaIsTheWholeScreenUntilADeviceReportsOne) {
    InputSystem::SetScreenSize({1080, 2340});
    const Rect whole = Screen::safeArea();
    EXPECT_EQ(whole.x, 0);
    EXPECT_EQ(whole.width, 1080);
    EXPECT_EQ(whole.height, 2340);
    Screen::SetSafeArea(Rect{0, 60, 1080, 2200});
    EXPECT_EQ(Screen::safeArea().y, 60);
    EXPECT_EQ(Screen::safeArea().height, 2200);
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::safeArea().height, 2340);
}

}  // namespace Engine

namespace Engine {

TEST(ScreenTest, SafeInsetsFollowTheWindowAsItIsResized) {
    Screen::SetSafeInsets({0, 40, 0, 90});
    InputSystem::SetScreenSize({540, 960});
    // The height is what the insets leave: 960 - 40 - 90 = 830.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 40, 540, 830}));
    InputSystem::SetScreenSize({720, 960});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 40, 720, 830}));
    // A window shorter than its bars keeps an empty area between them, not a negative one.
    InputSystem::SetScreenSize({540, 100});
    // The edges would cross, one at 40 and the other at 100 - 90 = 10, so the empty area sits
    // midway, at 25.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 25, 540, 0}));
    Screen::SetSafeInsets({0, 0, 0, 0});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 100}));
}

}  // namespace Engine
