/*
 * Gives the drive tests a small offscreen game with a scripted screen and recorded input. A test
 * fills the list of shown items and plays a scenario text; the finder and hit test installed in
 * SetUp answer from that list, and what the scenario does with its fingers ends up as lines in the
 * recording input. DriveScreen is shared by the whole process, so it is reset both before and
 * after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/drive/DriveRunner.h"
#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"

namespace Engine::Testing {

/// Fingers that write down what they did, as "press 10,20".
class RecordingInput : public DriveInput {
public:
    void Press(Vector2 pixel) override { Note("press", pixel); }
    void Move(Vector2 pixel) override { Note("move", pixel); }
    void Release(Vector2 pixel) override { Note("release", pixel); }
    void Back() override { events.push_back("back"); }
    void Type(const std::string& text) override { events.push_back("type " + text); }

    std::vector<std::string> events;

private:
    void Note(const char* what, Vector2 pixel) {
        // Coordinates are cut to whole pixels, so 10.9 is noted as 10.
        events.push_back(std::string(what) + " " + std::to_string(int(pixel.x)) + "," + std::to_string(int(pixel.y)));
    }
};

/// A small driven game, offscreen on the virtual clock, whose screen shows what the test puts on it: texts at
/// points, and what the hit test finds on top there.
class DriveTest : public ::testing::Test {
protected:
    struct Shown {
        std::string text;
        std::string path;
        Vector2 pixel;
        // Path of whatever covers the text at its pixel; when empty, the text's own path is on
        // top.
        std::string top;
        bool interactable = true;
    };

    void SetUp() override {
        // A test of the same name in another suite, or in another shard of the suite, runs in another process.
        shots = std::filesystem::temp_directory_path() /
                ("kelvo-drive-test-" + std::to_string(::getpid()) + "-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(shots);
        DriveScreen::Reset();
        DriveScreen::AddFinder(
            "test",
            [this](const ScenarioWord& target) {
                std::vector<DriveMatch> matches;
                for (const Shown& item : shown) {
                    // The whole text must be equal, and each item that has it gives a match, so
                    // duplicates produce several.
                    if (item.text == target.text) matches.push_back({item.pixel, item.path, {}});
                }
                return matches;
            },
            [this](DriveScreenSummary& summary) {
                for (const Shown& item : shown) summary.texts.push_back(item.text);
            });
        // Reads the list at the time of each call, so a test may change what is shown while the
        // game runs.
        DriveScreen::SetHitTest([this](Vector2 pixel) -> std::optional<DriveHit> {
            for (const Shown& item : shown) {
                // Only the exact pixel of an item hits it, and of two items at one pixel the
                // earlier in the list wins.
                if (item.pixel == pixel)
                    return DriveHit{item.top.empty() ? item.path : item.top, item.interactable, {}, true, {}};
            }
            return std::nullopt;
        });
        input = New<RecordingInput>();
        DriveScreen::SetInput(input);
    }

    void TearDown() override {
        // The session was built on a reference to the application, so it goes first.
        session.reset();
        app.reset();
        // The installed callbacks capture this fixture and must not outlive it.
        DriveScreen::Reset();
        std::filesystem::remove_all(shots);
    }

    Application& Start(uint32_t seed = 1, AppClock clock = AppClock::Virtual) {
        AppOptions options;
        options.seed = seed;
        options.offscreen = true;
        options.width = 108;
        options.height = 192;
        options.shotsDir = shots.string();
        options.dataDir = (shots / "data").string();
        app = std::make_unique<Application>(options, std::filesystem::canonical("/proc/self/exe").string());
        session = std::make_unique<DriveSession>(*app);
        // The boot function is empty, so the game starts with nothing from the test in it.
        if (!app->Start(clock, {})) throw std::runtime_error("no offscreen window");
        return *app;
    }

    DriveOutcome Play(const std::string& text) {
        std::string error;
        auto scenario = Scenario::Parse(text, error);
        if (!scenario) throw std::runtime_error(error);
        // Starts the game only if the test has not, which lets a test call Start with its own seed
        // or clock first. A scenario that does not parse throws before any game is started.
        if (!app) Start();
        return DriveRunner::Run(*session, *scenario, "test");
    }

    std::filesystem::path shots;
    std::vector<Shown> shown;
    Ref<RecordingInput> input;
    std::unique_ptr<Application> app;
    std::unique_ptr<DriveSession> session;
};

}  // namespace Engine::Testing
