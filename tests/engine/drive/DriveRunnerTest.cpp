#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/drive/DriveFixture.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/VirtualClock.h"
#include "engine/platform/GraphicsDriverAllocations.h"
#include "engine/render/Gl.h"

namespace Engine::Testing {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(DriveTest, AnErrorLineNobodyAllowedFailsTheRunAtItsStep) {
    DriveSteps::Add("complain", "complain", [](DriveSession&, const ScenarioStep& step) {
        Log::Error("#Server# reply 500 for {}", step.Word(0).text);
    });
    const DriveOutcome failed = Play("pass 1s\ncomplain endgame\npass 1s");
    EXPECT_FALSE(failed.passed);
    EXPECT_TRUE(Has(failed.failure, "line 2: complain endgame")) << failed.failure;
    EXPECT_TRUE(Has(failed.failure, "#Server# reply 500 for endgame")) << failed.failure;
    EXPECT_TRUE(std::filesystem::exists(shots / "test-failure.png")) << "a failure saves a picture";

    const DriveOutcome allowed = Play("allow \"#Server#\"\ncomplain endgame\npass 1s");
    EXPECT_TRUE(allowed.passed) << allowed.report;
    // A warning is not an error line.
    DriveSteps::Add("complain", "complain", [](DriveSession&, const ScenarioStep&) { Log::Warning("#Ads# slow"); });
    EXPECT_TRUE(Play("complain").passed);
    DriveSteps::Remove("complain");
}

// A later layer's finder, registered as the GUI's is: it sees one window class while `g_WindowShown` holds.
bool g_WindowShown = false;
const DriveFinderRegistration g_Windows(
    "test windows",
    [](const ScenarioWord& target) {
        std::vector<DriveMatch> matches;
        if (g_WindowShown && !target.quoted && target.text == "GameModesScreen")
            matches.push_back({{5, 5}, "Canvas/GameModesScreen", {}});
        return matches;
    },
    [](DriveScreenSummary& summary) {
        if (g_WindowShown) summary.windows.push_back("GameModesScreen");
    });

TEST_F(DriveTest, WindowClassesAreFoundOnceTheirLayerRegistersAFinderAndStartupErrorsFailARunOfNoSteps) {
    DriveScreen::InstallRegistered();
    DriveSteps::Add("open", "open", [](DriveSession&, const ScenarioStep&) { g_WindowShown = true; });
    const DriveOutcome missing = Play("wait GameModesScreen 1s");
    EXPECT_TRUE(Has(missing.failure, "nothing shows it")) << missing.failure;
    const DriveOutcome found = Play("open\nwait GameModesScreen 1s\nsee GameModesScreen\nsee \"Campaign\"");
    EXPECT_TRUE(Has(found.failure, "line 4")) << found.failure;
    EXPECT_TRUE(Has(found.report, "windows: \"GameModesScreen\"")) << found.report;
    g_WindowShown = false;
    DriveSteps::Remove("open");

    Log::Error("#Boot# no scene 'menu'");
    const DriveOutcome empty = Play("# nothing to do");
    EXPECT_FALSE(empty.passed);
    EXPECT_TRUE(Has(empty.failure, "no scene 'menu'")) << empty.failure;
}

TEST_F(DriveTest, AStepNoFeatureProvidesFailsBeforeAnythingRuns) {
    const DriveOutcome outcome = Play("type \"never\"\nweather rain\ntype \"typed\"");
    EXPECT_FALSE(outcome.passed);
    EXPECT_TRUE(Has(outcome.failure, "line 2: weather rain: no feature provides the step \"weather\""))
        << outcome.failure;
    EXPECT_TRUE(input->events.empty());
}

TEST_F(DriveTest, ARememberedTextStandsForItsNameInLaterSteps) {
    DriveSteps::Remember("BOT", "Ashfall");
    const DriveOutcome outcome = Play("type \"{BOT} won, {BOT} again\"\ntype \"{NOBODY}\"");
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(input->events, (std::vector<std::string>{"type Ashfall won, Ashfall again", "type {NOBODY}"}));
}

TEST_F(DriveTest, TapsLandOnlyOnWhatTheyCanReach) {
    shown = {{"Buy", "Canvas/Shop/Buy", {20, 30}, "Canvas/Popup/Shade"},
             {"Ok", "Canvas/Shop/Ok", {50, 20}, "Canvas/Popup/Shade"},
             {"Ok", "Canvas/Popup/Ok/Label", {50, 60}, "Canvas/Popup/Ok"},
             {"Sell", "Canvas/Shop/Sell", {70, 30}, "", false},
             {"Fire", "Canvas/Hud/Fire", {90, 30}, "", true}};
    // Nothing is drawn over the fire button, but the game takes no touch for now.
    DriveScreen::AddTouchGate("hold", [](const DriveHit& hit) {
        return hit.path == "Canvas/Hud/Fire" ? std::string("the game holds its input") : std::string();
    });
    // Of two "Ok"s, the one the popup leaves reachable.
    const DriveOutcome tapped = Play("tap \"Ok\"");
    EXPECT_TRUE(tapped.passed) << tapped.report;
    EXPECT_EQ(input->events, (std::vector<std::string>{"press 50,60", "release 50,60"}));
    EXPECT_TRUE(Play("wait ready \"Ok\" 1s").passed);
    // A tap on what only some states show does nothing when it is not there, and taps it as usual when it is.
    input->events.clear();
    const DriveOutcome absent = Play("tap \"Gone\" if shown");
    EXPECT_TRUE(absent.passed) << absent.report;
    EXPECT_TRUE(input->events.empty());
    EXPECT_TRUE(Play("tap \"Ok\" if shown").passed);
    EXPECT_EQ(input->events, (std::vector<std::string>{"press 50,60", "release 50,60"}));

    const std::pair<const char*, const char*> failures[] = {
        {"tap \"Buy\"", "\"Buy\" (Canvas/Shop/Buy) is covered by Canvas/Popup/Shade"},
        {"tap \"Sell\"", "\"Sell\" (Canvas/Shop/Sell) is disabled"},
        {"tap \"Fire\"", "\"Fire\" (Canvas/Hud/Fire) takes no touch now: the game holds its input at 90,30 px"},
        {"wait ready \"Fire\" 1s", "waited 1 s for a tap on \"Fire\" to land: \"Fire\" (Canvas/Hud/Fire) takes no"},
        {"tap \"Gone\"", "nothing on screen shows \"Gone\""},
        {"tap \"Buy\" if shown", "\"Buy\" (Canvas/Shop/Buy) is covered by Canvas/Popup/Shade"},
        {"tap \"Ok\" if seen", "too many words after \"tap\""},
        {"see no \"Ok\"", "\"Ok\" is on screen"},
        {"wait \"Gone\" 2s", "waited 2 s for \"Gone\""},
        {"wait no \"Ok\" 1s", "waited 1 s for \"Ok\" to go; it still shows"},
        {"drag 1,2 3", "not a point in canvas units: 3"},
        {"pass soon", "not a duration: soon"},
        {"shot ../../outside", "a picture's name is"},
    };
    for (const auto& [line, message] : failures) {
        const DriveOutcome outcome = Play(line);
        EXPECT_FALSE(outcome.passed) << line;
        EXPECT_TRUE(Has(outcome.failure, message)) << line << " gave " << outcome.failure;
    }
    const DriveOutcome failed = Play("tap \"Buy\"");
    EXPECT_TRUE(Has(failed.report, "texts: \"Buy\", \"Ok\", \"Ok\", \"Sell\", \"Fire\"")) << failed.report;
}

// On the real clock a screen comes to rest at the machine's pace: a tap waits a little for its target to take
// touches, as a player would. The driver's clock keeps a run's timing, and its tap lands at once or fails.
TEST_F(DriveTest, OnTheRealClockATapWaitsForItsTargetToTakeTouches) {
    for (const AppClock clock : {AppClock::Virtual, AppClock::Real}) {
        shown = {{"Close", "Canvas/Offer/Close", {20, 30}, "", false}};
        Start(1, clock);
        int frames = 0;
        const int step = Frame::Add(FramePhase::Update, [&] {
            if (++frames == 5) shown[0].interactable = true;
        });
        const DriveOutcome outcome = Play("tap \"Close\"");
        Frame::Remove(step);
        EXPECT_EQ(outcome.passed, clock == AppClock::Real) << outcome.report;
        session.reset();
        app.reset();
    }
}

TEST_F(DriveTest, WaitsCountGameTimeAndDragsMoveInCanvasUnits) {
    Start();
    const double start = Time::time();
    EXPECT_FALSE(Play("wait \"Later\" 3s").passed);
    EXPECT_NEAR(Time::time() - start, 3.0, 0.05);

    // The window is a tenth of the canvas across, so canvas units shrink tenfold.
    input->events.clear();
    EXPECT_FALSE(Play("drag 100,200 300,200 2f").passed);
    EXPECT_TRUE(Play("drag 100,200 300,200 0.05s").passed);
    EXPECT_EQ(input->events.front(), "press 10,20");
    EXPECT_EQ(input->events.back(), "release 30,20");
    EXPECT_EQ(input->events.size(), 5u);
}

TEST_F(DriveTest, TheSameSeedGivesTheSamePicture) {
    // A square where the shared random stream says, moving with game time: a stand-in for a seeded scene.
    Vector2 corner{0};
    double start = 0;
    auto picture = [&](uint32_t seed) {
        Start(seed);
        // Added once the application runs: the first application of a process starts its frame hooks afresh.
        const int step = Frame::Add(FramePhase::Render, [&corner, &start] {
            GraphicsDriverAllocations driver;
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<int>(corner.x + static_cast<float>(Time::time() - start) * 20),
                      static_cast<int>(corner.y), 16, 16);
            glClearColor(1, 0.9f, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        });
        corner = {Random::Shared().Range(0.0f, 60.0f), Random::Shared().Range(0.0f, 140.0f)};
        start = Time::time();
        session->Pass(0.5);
        WindowImage image = app->Picture();
        Frame::Remove(step);
        session.reset();
        app.reset();
        return image;
    };
    const WindowImage first = picture(7), second = picture(7), other = picture(8);
    ASSERT_GT(first.width, 0);
    EXPECT_EQ(first.rgb, second.rgb);
    EXPECT_NE(first.rgb, other.rgb);
}

TEST_F(DriveTest, APictureTakenWhileARequestIsUnderWayShowsTheFrameAsItStands) {
    Start(3);
    float red = 0;
    const int step = Frame::Add(FramePhase::Render, [&red] {
        GraphicsDriverAllocations driver;
        glClearColor(red, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    // A request that the world has not answered yet: the clock runs no frame while it lasts.
    bool underWay = false;
    app->virtualClock()->AddInFlight([&underWay] { return underWay; });
    app->virtualClock()->AddSettler([&underWay] { return !underWay; });
    session->Pass(0.1);
    ASSERT_EQ(app->Picture().rgb.at(0), 0);
    underWay = true;
    red = 1;
    const WindowImage image = app->Picture();
    underWay = false;
    Frame::Remove(step);
    session.reset();
    app.reset();
    ASSERT_FALSE(image.rgb.empty());
    EXPECT_EQ(image.rgb[0], 255) << "the picture is the one drawn before the request";
}

}  // namespace
}  // namespace Engine::Testing
