#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/drive/DriveFixture.h"
#include "engine/drive/KeptWatches.h"
#include "engine/drive/Monkey.h"
#include "engine/drive/VirtualClock.h"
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

TEST_F(DriveTest, TheMonkeyFailsWhenARestartLosesWhatTheGameMustKeep) {
    Start(3);
    const int step = Frame::Add(FramePhase::Render, [] {
        glClearColor(static_cast<float>(static_cast<int>(Time::time()) % 7) / 7.f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    // A watch that cannot tell is never compared; one that reads the same after each restart passes.
    KeptWatches::Watch("nothing yet", [] { return std::string(); });
    KeptWatches::Watch("coins", [] { return std::string("gold 5\ngems 2"); });
    MonkeyOutcome outcome = Monkey::Run(*session, 6);
    ASSERT_GT(outcome.restarts, 0) << "the seed must restart within the run";
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(outcome.kept, outcome.restarts);

    // A restart that loses a gem fails the run and shows the line that changed.
    KeptWatches::Watch("coins", [this] { return "gold 5\ngems " + std::to_string(2 - app->restarts()); });
    outcome = Monkey::Run(*session, 6);
    Frame::Remove(step);
    KeptWatches::Watch("coins", {});
    KeptWatches::Watch("nothing yet", {});
    EXPECT_FALSE(outcome.passed);
    EXPECT_NE(outcome.failure.find("the restart did not keep the coins:\n    before: gems"), std::string::npos)
        << outcome.failure;
    EXPECT_EQ(outcome.failure.find("before: gold"), std::string::npos) << outcome.failure;
}

TEST_F(DriveTest, TheMonkeyWaitsForAQuietMomentToCheckARestart) {
    // A game that has a request in flight after three frames of four, each back after two frames of no time: a
    // restart that struck whenever it came would be checked once in four.
    Start(3);
    const int screen = Frame::Add(FramePhase::Render, [] {
        glClearColor(static_cast<float>(static_cast<int>(Time::time()) % 7) / 7.f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    struct Traffic {
        int steps = 0, still = 0, stillSeen = 0;
    };
    auto traffic = std::make_shared<Traffic>();
    VirtualClock* clock = app->virtualClock();
    const int count = Frame::Add(FramePhase::Update, [clock, traffic] {
        const bool still = clock->stillFrames() != traffic->stillSeen;
        traffic->stillSeen = clock->stillFrames();
        traffic->still = still ? traffic->still + 1 : 0;
        if (!still) ++traffic->steps;
    });
    clock->AddInFlight([traffic] { return traffic->steps % 4 != 0 && traffic->still < 2; });
    KeptWatches::Watch("coins", [] { return std::string("gold 5"); });
    const MonkeyOutcome outcome = Monkey::Run(*session, 10);
    Frame::Remove(count);
    Frame::Remove(screen);
    KeptWatches::Watch("coins", {});
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    ASSERT_GE(outcome.restarts, 8) << "the seed must restart often within the run";
    // Only the kills that strike at once may meet a request; every other restart is checked.
    EXPECT_EQ(outcome.kept + outcome.unquiet, outcome.restarts);
    EXPECT_LT(outcome.unquiet * 4, outcome.restarts);
}

TEST_F(DriveTest, TheMonkeyStartsFromTheNamedAccount) {
    // The account's script plays before the first random action; a script that fails says which account it made.
    Start(3);
    shown.push_back({"Sign in", "Canvas/SignIn", {4, 6}, "", true});
    Monkey::AddAccount("signed-in", "tap \"Sign in\"\n");
    Monkey::AddAccount("lost", "wait \"Welcome back\" 1s\n");
    MonkeyOutcome outcome = Monkey::Run(*session, 0.05, "signed-in");
    ASSERT_FALSE(input->events.empty());
    EXPECT_EQ(input->events.front(), "press 4,6");

    input->events.clear();
    outcome = Monkey::Run(*session, 0.05, "lost");
    EXPECT_FALSE(outcome.passed);
    EXPECT_NE(outcome.failure.find("making the lost account"), std::string::npos) << outcome.failure;
    EXPECT_TRUE(input->events.empty());

    outcome = Monkey::Run(*session, 0.05, "nobody");
    EXPECT_NE(outcome.failure.find("no account is called \"nobody\" (known: new, "), std::string::npos)
        << outcome.failure;
    EXPECT_NE(outcome.failure.find("signed-in"), std::string::npos) << outcome.failure;
}

}  // namespace
}  // namespace Engine::Testing
