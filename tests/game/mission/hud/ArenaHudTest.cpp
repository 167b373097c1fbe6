/*
 * Runs a real arena of small waves and checks three parts of its display: the banners, the ready
 * button and the wave bar. A progress reporter built over the spawner carries the arena's state to
 * them. Most checks wait for a condition within a limit of frames, and the helper that kills a
 * wave's walkers moves the run onward. The arena is started before a reporter is made for it, and
 * stopped at the end of the test.
 */
#include "../enemies/spawning/ArenaFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mission/hud/arena/ArenaGui.h"
#include "game/mission/hud/arena/ArenaReadyButtonGui.h"
#include "game/mission/hud/progress/WaveMissionProgressGui.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"
#include "game/mission/runtime/progress/ArenaProgressReporter.h"

namespace MissionTests {
namespace {

/// The arena's banners and ready button over a running arena of one walker a wave. Without translations each
/// text shows its id, or the wave's number where it names one.
class ArenaHudTest : public ArenaTest {
protected:
    // Twelve waves outlast the longest test here, which clears five and skips ahead into the
    // sixth.
    void SetUp() override {
        ArenaTest::SetUp();
        Waves(12, 1);
    }

    Ref<ArenaProgressReporter> Reporter() {
        auto reporter = New<ArenaProgressReporter>();
        reporter->Construct(spawner);
        return reporter;
    }

    Ref<Engine::Text> TextOf(Engine::GameObject& parent, const char* name) {
        auto object = Make(name);
        object->transform().SetParent(&parent.transform(), false);
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<Engine::Text>();
    }

    Ref<Engine::Image> ImageOf(Engine::GameObject& parent, const char* name) {
        auto object = Make(name);
        object->transform().SetParent(&parent.transform(), false);
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<Engine::Image>();
    }

    /// Banners of texts alone: the groups and backgrounds they would fade are left out.
    Ref<ArenaGui> Banners() {
        auto object = Make("Arena");
        object->AddComponent<Engine::RectTransform>();
        auto gui = object->AddComponent<ArenaGui>();
        start = TextOf(*object, "Start");
        countDown = TextOf(*object, "Count Down");
        wave = TextOf(*object, "Wave");
        finish = TextOf(*object, "Finish");
        Set(*gui, "m_StartInText", start);
        Set(*gui, "m_CountDownText", countDown);
        Set(*gui, "m_WaveText", wave);
        Set(*gui, "m_FinishText", finish);
        // The dependencies are passed empty, so the banners have to manage with the four texts
        // wired above.
        gui->Construct({}, {}, {}, {});
        return gui;
    }

    /// Clears the running wave's walkers and waits for the next wave's wait to begin.
    void ClearWave(const Ref<SpawnProviderArena>& arena) {
        // The index is taken before the kill, because its change is the sign that the wave has
        // ended. A failed assertion in here only leaves this helper; the calling test goes on.
        const int32_t index = arena->currentWaveIndex();
        // The call may come while the wait before the wave is still running, so the limit has to
        // cover that wait as well as the first spawn.
        ASSERT_TRUE(FramesUntil([&] { return !spawner->aliens().empty(); }, 400));
        // Loops over a copy, since a walker's death can take it out of the spawner's own list
        // during the loop.
        for (const auto& alien : std::vector(spawner->aliens())) alien->destroyableObject()->DoDamage(Hit(1000));
        ASSERT_TRUE(FramesUntil([&] { return arena->currentWaveIndex() != index; }, 60));
    }

    Ref<Engine::Text> start, countDown, wave, finish;
};

TEST_F(ArenaHudTest, TheWaitCountsDownThreeTwoOneThenNamesTheWaveAndAnEndedWaveIsStampedAtEachFifth) {
    auto arena = Start(3, 30);
    auto gui = Banners();
    gui->SetProgressReporter(Reporter());
    EXPECT_EQ(gui->lastShownWaveNumber(), 1) << "the start of the run is no wave's end";
    std::vector<std::string> numbers;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The condition is checked again and again as frames pass, so a number is noted only
            // when it differs from the last one. A digit that stays up for many frames is listed
            // once, and the first entry is the empty text from before the countdown.
            if (numbers.empty() || numbers.back() != countDown->text()) numbers.push_back(countDown->text());
            return !wave->text().empty();
        },
        400));
    // The list ends with "1", so the last number is still in its text until the wave is named.
    EXPECT_EQ(numbers, (std::vector<std::string>{"", "3", "2", "1"}));
    EXPECT_EQ(start->text(), "1") << "the line names the coming wave";
    EXPECT_EQ(wave->text(), "1");
    EXPECT_EQ(finish->text(), "") << "no ended-wave banner before the first wave";

    // Waves 1 to 4 end plainly; the end of wave 5 reaches the checkpoint.
    for (int ended = 1; ended <= 5; ++ended) {
        SCOPED_TRACE(ended);
        ClearWave(arena);
        // The banner follows the index change by a frame.
        Frames(1);
        EXPECT_EQ(wave->text(), std::to_string(ended));
        EXPECT_EQ(finish->text(), ended == 5 ? "ID_CheckpointReached" : "ID_Completed");
    }

    // A wait cut short by the ready button: the number it had reached goes when the wave's banner comes.
    ASSERT_TRUE(FramesUntil([&] { return countDown->text() == "2" && countDown->alpha() > 0.5f; }, 400));
    // The skip comes while the "2" is more than half visible. With a number already faded out, the
    // later check for an alpha of 0 would prove nothing.
    gui->waveReporter()->SkipWaveWaitingTime();
    // Read after the skip, so it is the number of the wave that is about to start, which the
    // banner must name.
    const std::string named = std::to_string(gui->waveReporter()->currentWaveNumber());
    ASSERT_TRUE(FramesUntil([&] { return wave->text() == named; }, 60));
    EXPECT_EQ(countDown->alpha(), 0) << "no number beside the banner";
    arena->StopSpawning();
}

TEST_F(ArenaHudTest, TheReadyButtonShowsAtAWavesEndSkipsTheWaitOnceAndLeavesWhenTheWaveStarts) {
    auto arena = Start(0, 30);
    auto object = Make("Ready");
    object->AddComponent<Engine::RectTransform>();
    auto gui = object->AddComponent<ArenaReadyButtonGui>();
    auto buttonObject = Make("Button");
    buttonObject->transform().SetParent(&object->transform(), false);
    auto rect = buttonObject->AddComponent<Engine::RectTransform>();
    auto group = buttonObject->AddComponent<Engine::CanvasGroup>();
    auto button = buttonObject->AddComponent<ButtonInGame>();
    Set(*gui, "m_ButtonCanvasGroup", group);
    Set(*gui, "m_ButtonRectTransform", rect);
    Set(*gui, "m_ReadyButton", button);
    auto modes = Make("Modes")->AddComponent<MissionModes>();
    gui->Construct({}, modes, {});
    // Comes before the event is raised, because the reporter reaches the button only through that
    // event.
    gui->FirstInitialize();
    auto reporter = Reporter();
    modes->ProgressReporterChanged.Raise(reporter.As<Engine::Object>());
    Frames(1);
    EXPECT_TRUE(gui->isButtonShown()) << "the run's first wave counts as a new wave";
    ASSERT_TRUE(FramesUntil([&] { return !gui->isButtonShown(); }, 400)) << "it leaves as the wave starts";

    ClearWave(arena);
    Frames(1);
    ASSERT_TRUE(gui->isButtonShown());
    // Waits until well into the countdown but leaves more than the 0.4 s that a click cuts it to,
    // so the drop can be seen.
    ASSERT_TRUE(FramesUntil([&] { return reporter->timeToWaveStart() <= 2.6f; }, 400));
    button->Clicked.Raise();
    // A click shortens the wait but does not end it. The 0.4 s that remain are the time in which
    // the button is disabled yet still on screen.
    EXPECT_NEAR(reporter->timeToWaveStart(), 0.4f, 1e-3f);
    EXPECT_FALSE(gui->isButtonEnabled());
    EXPECT_TRUE(gui->isButtonShown()) << "disabled, it stays until the countdown reaches 0";
    // A stun over the disabled button enables it again when it ends.
    gui->SetStunned(true, 0);
    gui->SetStunned(false, 0);
    EXPECT_TRUE(gui->isButtonEnabled());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    ASSERT_TRUE(FramesUntil([&] { return !gui->isButtonShown(); }, 60));

    // Once an arena boss has been seen, a wave's end no longer brings the button.
    modes->ProgressReporterChanged.Raise(New<ArenaBossProgressReporter>().As<Engine::Object>());
    // The waves go on as before, so only the boss reporter announced above can account for the
    // missing button.
    ClearWave(arena);
    Frames(1);
    EXPECT_FALSE(gui->isButtonShown());
    // The button is torn down while the modes and the reporter it was listening to still exist.
    gui->BeforeDestroy();
    arena->StopSpawning();
}

TEST_F(ArenaHudTest, TheWaveBarShowsTheGroupOfFiveWithTheRunningWaveRingedAndFillsAsItsWavesPass) {
    auto arena = Start(0, 30);
    auto panel = Make("Panel");
    panel->AddComponent<Engine::RectTransform>();
    auto object = Make("Waves");
    object->transform().SetParent(&panel->transform(), false);
    object->AddComponent<Engine::RectTransform>();
    auto widget = object->AddComponent<WaveMissionProgressGui>();
    auto fill = ImageOf(*object, "Fill");
    std::vector<Ref<WaveGuiRecord>> icons;
    std::vector<Ref<Engine::Image>> images, borders;
    // Six slots serve a group of five waves: slot 0 is the checkpoint the group starts from, slots
    // 1 to 4 are plain waves and slot 5 is the wave that ends at the next checkpoint.
    for (int i = 0; i < 6; ++i) {
        auto slot = Make("Slot");
        slot->transform().SetParent(&object->transform(), false);
        auto record = slot->AddComponent<WaveGuiRecord>();
        images.push_back(ImageOf(*slot, "Icon"));
        borders.push_back(ImageOf(*slot, "Border"));
        Set(*record, "m_Icon", images.back());
        Set(*record, "m_Border", borders.back());
        Set(*record, "m_IsCheckpoint", i == 0 || i == 5);
        icons.push_back(record);
    }
    Set(*widget, "m_Waves", icons);
    Set(*widget, "m_Progress", fill);
    // The reporter is set before Initialize, so the first drawing already knows the state of the
    // run.
    widget->SetReporter(Reporter());
    widget->Initialize();
    EXPECT_FALSE(icons[0]->gameObject().activeSelf()) << "the first group opens with no checkpoint";
    EXPECT_EQ(images[1]->sprite(), "kelvo-game-mission-progress-arena-wave") << "waiting: no wave runs yet";
    EXPECT_FALSE(borders[1]->gameObject().activeSelf());
    EXPECT_EQ(images[5]->sprite(), "kelvo-game-mission-progress-arena-checkpoint");

    // The ring appears only once the wave runs, so its border also tells the test that the wait is
    // over.
    ASSERT_TRUE(FramesUntil([&] { return borders[1]->gameObject().activeSelf(); }, 400));
    EXPECT_EQ(images[1]->sprite(), "kelvo-game-mission-progress-arena-wave-actual");
    ClearWave(arena);
    // Gives the fill time to slide to its new place before it is measured.
    Frames(40);
    EXPECT_EQ(images[1]->sprite(), "kelvo-game-mission-progress-arena-wave-finish");
    EXPECT_FALSE(borders[1]->gameObject().activeSelf());
    // Two waves of five make 2 / 5 = 0.4. One wave more or less would be off by 0.2, ten times the
    // tolerance.
    EXPECT_NEAR(fill->fillAmount(), 0.4f, 0.02f) << "the bar reaches the coming second wave of five";
    arena->StopSpawning();
}

}  // namespace
}  // namespace MissionTests
