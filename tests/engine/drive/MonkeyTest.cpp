#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/drive/DriveFixture.h"
#include "engine/drive/Monkey.h"
#include "engine/render/Gl.h"

namespace Engine::Testing {
namespace {

TEST_F(DriveTest, TheMonkeyFailsWhenStuckAndSaysWhereItWas) {
    // Nothing answers its taps and nothing on screen changes: stuck after a minute.
    Start(3);
    shown.push_back({"Nothing here", "Canvas/Label", {1, 1}, "", true});
    MonkeyOutcome outcome = Monkey::Run(*session, 2);
    EXPECT_FALSE(outcome.passed);
    EXPECT_NE(outcome.failure.find("stuck at"), std::string::npos) << outcome.failure;
    EXPECT_NE(outcome.failure.find("after at "), std::string::npos) << outcome.failure;
    EXPECT_NE(outcome.failure.find("texts: \"Nothing here\""), std::string::npos) << outcome.failure;
    EXPECT_TRUE(std::filesystem::exists(shots / "monkey-failure.png"));
    EXPECT_GT(outcome.taps, 0);

    // A screen that keeps changing is never stuck, whatever the taps do.
    const int step = Frame::Add(FramePhase::Render, [] {
        glClearColor(static_cast<float>(static_cast<int>(Time::time()) % 7) / 7.f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    outcome = Monkey::Run(*session, 2);
    Frame::Remove(step);
    EXPECT_TRUE(outcome.passed) << outcome.failure;
}

}  // namespace
}  // namespace Engine::Testing
