/*
 * Checks two sets of pure functions: the test that tells fixed scenes from levels by name, and the
 * derivation of a local server's other addresses from its HTTP one.
 */
#include <gtest/gtest.h>

#include "game/start/launcher/LocalServerEnvironment.h"
#include "game/start/launcher/Scenes.h"

namespace Kelvo {
namespace {

TEST(Scenes, OnlyTheFixedScenesAreNoLevels) {
    for (auto fixed :
         {"kelvoCoreScene", "kelvoMenuScene", "kelvoMenuSceneOffline", "kelvoSystemMenuScene", "kelvoGameScene"})
        EXPECT_FALSE(Scenes::IsLevelScene(fixed)) << fixed;
    // Any name outside the fixed list counts as a level, even one that differs only in case.
    EXPECT_TRUE(Scenes::IsLevelScene("district_1_street"));
    EXPECT_TRUE(Scenes::IsLevelScene("kelvogamescene")) << "names are compared as written";
    EXPECT_EQ(Scenes::NameOf(Scenes::Key(Scenes::menuScene)), "kelvoMenuScene");
}

TEST(LocalServerEnvironment, TheSocketAndContentAddressesFollowTheHttpOne) {
    EXPECT_EQ(LocalServerEnvironment::SocketAddressOf("http://127.0.0.1:4100"), "ws://127.0.0.1:4100");
    EXPECT_EQ(LocalServerEnvironment::SocketAddressOf("https://game.example"), "wss://game.example");
    // The trailing slash is absorbed, so the result has no double slash before "content".
    EXPECT_EQ(LocalServerEnvironment::ContentAddressOf("http://127.0.0.1:4100/"), "http://127.0.0.1:4100/content");
}

}  // namespace
}  // namespace Kelvo
