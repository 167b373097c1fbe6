/*
 * Checks the small widgets of the mission HUD one by one: ammunition counter, crosshair, damage
 * marks, progress bars, setting rows, rolling digits, fades and the autoplay section. A test
 * builds only the objects its widget needs, wires them into fields by name, calls the widget or
 * raises the event it listens to, and reads back what would be seen. Timed effects are stepped
 * with Frames, while checks without a frame in between demand that the call itself did the work.
 * Pure calculations such as angles, colours and row heights are tested from tables that sit on
 * their limits.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "../enemies/EnemyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/hud/autoplay/AutoplayGui.h"
#include "game/mission/hud/counter/CounterGui.h"
#include "game/mission/hud/counter/CounterNumberGuiRecord.h"
#include "game/mission/hud/crosshair/FakeCrosshairGuiRecord.h"
#include "game/mission/hud/overlays/DamageIndicationRecord.h"
#include "game/mission/hud/overlays/ScratchIndicationGui.h"
#include "game/mission/hud/overlays/VignetteEffectGui.h"
#include "game/mission/hud/progress/CheckpointMissionProgressGui.h"
#include "game/mission/hud/progress/KillMissionProgressGui.h"
#include "game/mission/hud/progress/MissionProgressGui.h"
#include "game/mission/hud/progress/TimeMissionProgressGui.h"
#include "game/mission/hud/screens/GameChallengeGuiRecord.h"
#include "game/mission/hud/screens/PauseSettingRecordGui.h"
#include "game/mission/hud/weapon/AmmoCounterGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/SettingsManager.h"

namespace HudTests {
using namespace MissionTests;

/// A reporter of a kind of its own, and a widget that takes only that kind.
class TestReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<TestReporter>& type) {
        type.Name("HudTests::TestReporter").Base<MissionProgressReporter>();
    }
    // The value plays no part in the tests, which tell reporters apart by identity.
    float progress() const override { return 0; }
};
KELVO_REGISTER(TestReporter);

class TestProgressGui : public BaseMissionProgressGuiBase<TestReporter> {
public:
    // The base registered here is BaseMissionProgressGui, not the template class in between. It is
    // also the type of the panel's widget list, in which this widget has to be found.
    static void Describe(Engine::Type<TestProgressGui>& type) {
        type.Name("HudTests::TestProgressGui").Base<BaseMissionProgressGui>();
    }
    // Opens up the inherited field, so a test can see which of several reporters the widget was
    // really given.
    const Ref<TestReporter>& reporter() const { return m_Reporter; }
};
KELVO_REGISTER(TestProgressGui);

class HudWidgetsTest : public EnemyTest {
protected:
    Ref<Engine::RectTransform> Rect(const char* name, Engine::Vector2 size) {
        auto object = Make(name);
        auto rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    /// An ammunition counter on a magazine of the given size and reload bonus.
    struct Counter {
        Ref<AmmoCounterGui> gui;
        Ref<Engine::Text> text;
        Ref<WeaponFireSetupBullet> setup;
    };
    // The size and bonus are written to the asset before Clone, and the counter works with the
    // clone. The display is left uninitialized on purpose for the caller, who can still change the
    // setup first, as the endless ammunition test does.
    Counter MakeCounter(int magazine, int successBonus) {
        Counter counter;
        auto object = Make("Ammo");
        counter.text = object->AddComponent<Engine::Text>();
        counter.gui = object->AddComponent<AmmoCounterGui>();
        Set(*counter.gui, "m_Text", counter.text);
        auto asset = New<WeaponFireSetupBullet>();
        asset->magazineSize = magazine;
        asset->successReloadAmmoBonus = successBonus;
        counter.setup = asset->Clone().As<WeaponFireSetupBullet>();
        counter.setup->InitWeapon({});
        return counter;
    }
};

// Up to the magazine size the count is white, up to magazine plus bonus it is azure, and above
// that green. With 30 and 5 the changes fall at 31 and 36; without a bonus there is no azure band,
// so 31 is green at once.
TEST_F(HudWidgetsTest, TheCounterColoursBonusRoundsAzureThenGreen) {
    struct Case {
        int count, magazine, bonus;
        AmmoCounterGui::AmmoColor color;
    };
    using C = AmmoCounterGui::AmmoColor;
    for (const Case& c : {Case{30, 30, 5, C::White}, Case{31, 30, 5, C::Azure}, Case{35, 30, 5, C::Azure},
                          Case{36, 30, 5, C::Green}, Case{31, 30, 0, C::Green}, Case{0, 30, 5, C::White}})
        EXPECT_EQ(AmmoCounterGui::GetColorType(c.count, c.magazine, c.bonus), c.color)
            << c.count << " of " << c.magazine << " with a bonus of " << c.bonus;
}

TEST_F(HudWidgetsTest, TheCounterWritesTheCountInColourAndTheMagazineAndRewritesOnlyChanges) {
    auto counter = MakeCounter(30, 5);
    counter.gui->Initialize(counter.setup);
    EXPECT_EQ(counter.text->text(), "<color=#FFFFFF>30</color> | 30") << "the present count is written at once";
    counter.setup->Fire();
    EXPECT_EQ(counter.text->text(), "<color=#FFFFFF>29</color> | 30");
    // The text is emptied as a probe: had the counter written the unchanged 29 again, the text
    // would be back.
    counter.text->SetText("");
    counter.setup->AmmoChanged.Raise(29, 30);
    EXPECT_EQ(counter.text->text(), "") << "the same count is not written again";
    // The first value is the new count. 36 lies above 30 + 5 and turns green, while the 33 raised
    // next lies within the bonus and turns azure.
    counter.setup->BonusAmmoReceived.Raise(36, 6);
    EXPECT_EQ(counter.text->text(), "<color=#44FD89>36</color> | 30") << "bonus rounds always rewrite";
    counter.setup->BonusAmmoReceived.Raise(33, 3);
    EXPECT_EQ(counter.text->text(), "<color=#8DFFF8>33</color> | 30");
    counter.gui->UnhookEvents();
    // 40 would be written in green if the counter were still listening.
    counter.setup->BonusAmmoReceived.Raise(40, 10);
    EXPECT_EQ(counter.text->text(), "<color=#8DFFF8>33</color> | 30") << "an unhooked counter stays";
}

TEST_F(HudWidgetsTest, EndlessAmmunitionAndHugeMagazinesShowInfinity) {
    auto unlimited = MakeCounter(30, 5);
    // The flag has to be set before Initialize, because that call writes the text. Endless
    // ammunition replaces the whole text, whereas a huge magazine replaces only the part after the
    // bar and keeps the coloured count.
    unlimited.setup->unlimitedAmmo = true;
    unlimited.gui->Initialize(unlimited.setup);
    EXPECT_EQ(unlimited.text->text(), "oo");
    auto huge = MakeCounter(1000001, 5);
    huge.gui->Initialize(huge.setup);
    EXPECT_EQ(huge.text->text(), "<color=#FFFFFF>1000001</color> | oo");
}

TEST_F(HudWidgetsTest, TheCrosshairSpreadsPerShotAndCreepsBackWithinItsLimits) {
    auto object = Make("Cross");
    auto arm = object->AddComponent<Engine::RectTransform>();
    // The arm starts straight above the centre. Only that direction survives: at a spread of 22 it
    // moves from 5 to 22 on the same axis.
    arm->SetAnchoredPosition({0, 5});
    auto cross = Make("Record")->AddComponent<FakeCrosshairGuiRecord>();
    Set(*cross, "m_Parts", std::vector<Ref<Engine::RectTransform>>{arm});
    Frames(1);
    EXPECT_FLOAT_EQ(cross->currentCircleSize(), 20);
    // Each shot adds one unit, so five shots take the resting 20 to 25.
    for (int i = 0; i < 5; ++i) cross->IncreaseCrosshair();
    EXPECT_FLOAT_EQ(cross->currentCircleSize(), 25);
    cross->DecreaseCrosshair(3);
    EXPECT_FLOAT_EQ(cross->currentCircleSize(), 22) << "three seconds hidden take three units off";
    cross->UpdateGui();
    EXPECT_FLOAT_EQ(arm->anchoredPosition().y, 22) << "each arm keeps its direction at the spread's distance";
    // Thirty shots on top of 22 would make 52. DecreaseCrosshair(0) takes no time off, so the 40
    // that follows comes from the upper limit alone.
    for (int i = 0; i < 30; ++i) cross->IncreaseCrosshair();
    cross->DecreaseCrosshair(0);
    EXPECT_FLOAT_EQ(cross->currentCircleSize(), 40) << "the next frame brings it back within the maximum";
    cross->DecreaseCrosshair(100);
    EXPECT_FLOAT_EQ(cross->currentCircleSize(), 20) << "never tighter than the minimum";
}

// An arc is 25 wide below a share of 0.05, 35 from there and 50 from 0.075 on, with each limit
// belonging to the wider arc.
TEST_F(HudWidgetsTest, AHitsArcGrowsWithItsShareOfHealthAndPointsAtTheAttacker) {
    auto record = Make("Arc")->AddComponent<DamageIndicationRecord>();
    for (auto [share, sector] :
         {std::pair{0.049f, 25.0f}, {0.05f, 35.0f}, {0.074f, 35.0f}, {0.075f, 50.0f}, {1.0f, 50.0f}})
        EXPECT_FLOAT_EQ(record->SectorFor(share), sector) << share;
    const Vector3 right(1, 0, 0), forward(0, 0, 1);
    constexpr float kPi = std::numbers::pi_v<float>;
    struct Case {
        Vector3 toAttacker;
        float angle;
    };
    // Straight ahead is 0, the right side negative and the left side positive. The angle is linear
    // in the sideways part: 0.6 to the right and ahead would turn by -0.6 * pi / 2, and 0.6 to the
    // right and behind gives pi + 0.6 * pi / 2. Both forms meet at the sides, since 3 * pi / 2 and
    // -pi / 2 are the same direction.
    for (const Case& c : {Case{{0, 0, 1}, 0}, Case{{1, 0, 0}, -kPi / 2}, Case{{-1, 0, 0}, kPi / 2},
                          Case{{0, 0, -1}, kPi}, Case{{0.6f, 0, -0.8f}, kPi + kPi / 2 * 0.6f}})
        EXPECT_NEAR(DamageIndicationRecord::DirectionAngle(c.toAttacker, right, forward), c.angle, 1e-5)
            << c.toAttacker.x << "," << c.toAttacker.z;
}

TEST_F(HudWidgetsTest, AScratchLeansTowardsTheAttackersSideInTheWidgetsOwnUnits) {
    auto rect = Rect("Scratches", {1080, 1920});
    auto scratches = rect->gameObject().AddComponent<ScratchIndicationGui>();
    Set(*scratches, "m_RectTransform", rect);
    // The angle falls evenly from 45 at the left edge to -45 at the right edge of the 1080 wide
    // widget. A quarter of the way, at 270, it is 45 - 90 * 0.25 = 22.5, and positions past the
    // edge keep the edge's angle.
    for (auto [x, angle] :
         {std::pair{0.0f, 45.0f}, {540.0f, 0.0f}, {1080.0f, -45.0f}, {2000.0f, -45.0f}, {270.0f, 22.5f}})
        EXPECT_FLOAT_EQ(scratches->GetAngle(x), angle) << x;
    // An attacker behind the eye projects onto the other side; the scratch still leans towards it.
    for (auto [viewport, side] : {std::pair{Vector3(0.2f, 0.5f, 3), 0.2f},
                                  {Vector3(0.2f, 0.5f, -3), 0.8f},
                                  {Vector3(1.7f, 0.5f, -1), -0.7f},
                                  {Vector3(-0.5f, 0.5f, 2), -0.5f}})
        EXPECT_FLOAT_EQ(ScratchIndicationGui::SideOnScreen(viewport), side) << viewport.x << "," << viewport.z;
}

TEST_F(HudWidgetsTest, ThePanelAppliesTheFirstReporterAtOnceAndTheLatestOfTwoQuickChanges) {
    auto panelRect = Rect("Panel", {720, 120});
    auto panel = panelRect->gameObject().AddComponent<MissionProgressGui>();
    Set(*panel, "m_RectTransform", panelRect);
    auto widgetObject = Engine::GameObject::Create("Widget", &panelRect->transform());
    auto widget = widgetObject->AddComponent<TestProgressGui>();
    auto timer = Engine::GameObject::Create("Timer", &panelRect->transform())->AddComponent<TimeMissionProgressGui>();
    Set(*panel, "m_MissionProgresses", std::vector<Ref<BaseMissionProgressGui>>{widget, timer});
    // The panel starts where a finished slide must leave it, so the later check of its height
    // shows that the slide came all the way back.
    panelRect->SetAnchoredPosition({0, MissionProgressGui::kRestingY});

    auto first = New<TestReporter>(), second = New<TestReporter>(), third = New<TestReporter>();
    panel->SetProgressReporter(first, true);
    EXPECT_EQ(widget->reporter(), first) << "the mission's first reporter needs no slide";
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(timer->gameObject().activeSelf()) << "a widget of another kind hides";

    panel->SetProgressReporter(second, false);
    Frames(3);
    // The third reporter arrives while the second is still on its way in. Only the latest may
    // reach the widget, and the interrupted slide must still end at the resting height.
    panel->SetProgressReporter(third, false);
    Frames(40);
    EXPECT_EQ(widget->reporter(), third) << "the superseded change applies nothing";
    EXPECT_NEAR(panelRect->anchoredPosition().y, MissionProgressGui::kRestingY, 1e-3) << "back at rest";

    // Neither listed widget takes this reporter, so both have to be off. The timer must not accept
    // it merely because it deals with time too.
    panel->SetProgressReporter(New<EliminateInTimeProgressReporter>(), false);
    Frames(40);
    EXPECT_FALSE(widget->isActive());
    EXPECT_FALSE(timer->isActive()) << "the eliminate-in-time kind has a widget of its own";
}

TEST_F(HudWidgetsTest, TheRouteBarStaysBetweenTheCheckpointReachedAndTheNext) {
    auto rect = Rect("Route", {600, 20});
    auto fill = rect->gameObject().AddComponent<Engine::Image>();
    auto route = Make("Widget")->AddComponent<CheckpointMissionProgressGui>();
    Set(*route, "m_Progress", fill);
    route->UpdateProgress(0.3f);
    EXPECT_FLOAT_EQ(route->shownProgress(), 0.3f) << "before any layout the bar shows the raw progress";
    route->CreateCheckpoints(4);
    // With two of four checkpoints reached the bar may move between 2 / 4 = 0.5 and 3 / 4 = 0.75.
    // So 0.9 is held at 0.75, 0.2 is raised to 0.5 and 0.6 passes unchanged.
    route->SetCheckpoints(2, 1);
    for (auto [progress, shown] : {std::pair{0.9f, 0.75f}, {0.2f, 0.5f}, {0.6f, 0.6f}}) {
        route->UpdateProgress(progress);
        EXPECT_FLOAT_EQ(route->shownProgress(), shown) << progress;
    }
    // A new layout must also drop the old limits: with 0.5 still in force, 0.4 would be shown as
    // 0.5.
    route->CreateCheckpoints(0);
    route->UpdateProgress(0.4f);
    EXPECT_FLOAT_EQ(route->shownProgress(), 0.4f) << "a route without checkpoints has one box at its end";
}

TEST_F(HudWidgetsTest, ABarSetWithSmoothingOffStaysWhenSmoothingResumes) {
    auto bar = Make("Bar")->AddComponent<Engine::Image>();
    auto kills = Make("Kills")->AddComponent<KillMissionProgressGui>();
    Set(*kills, "m_Progress", bar);
    // Smoothing has not been switched on yet, so the bar takes the value within the call and no
    // frame is needed.
    kills->UpdateProgress(0.8f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.8f);
    kills->Smoothing(true);
    kills->SetReporter(New<KillCountProgressReporter>());
    // The blend has only 0.2 to cover, from 0.8 to 1. If the earlier value had not been
    // remembered, it would have to climb the whole bar.
    Frames(2);
    EXPECT_NEAR(bar->fillAmount(), 1.0f, 1e-4) << "the blend starts from the value set, not from an empty bar";
}

TEST_F(HudWidgetsTest, ASwitchRowWritesItsSettingAndALockedOneIgnoresTaps) {
    auto row = Make("Row")->AddComponent<PauseSettingRecordGui>();
    bool value = false;
    auto open = New<SettingValueDataBool>(
        nullptr, "ID_IsLeftHand", [&](bool on) { value = on; }, [&] { return value; }, "ID_On", "ID_Off", true, -1);
    row->Initialize(open);
    row->OnOnOffClicked();
    EXPECT_TRUE(value);
    EXPECT_TRUE(row->onOffState());
    // The row is reused for a second setting, so it is closed for the first one before it is
    // initialized again.
    row->BeforeHide();

    // The last argument is the level needed: 3 is above the level 0 read here, whereas the -1 of
    // the first setting leaves it open. Both settings share one value, still true from the first
    // tap, so a tap that got through would turn it off.
    auto locked = New<SettingValueDataBool>(
        nullptr, "ID_AutoAbility", [&](bool on) { value = on; }, [&] { return value; }, "ID_On", "ID_Off", true, 3);
    EXPECT_TRUE(locked->isLocked()) << "no VIP manager reads as level 0";
    row->Initialize(locked);
    row->OnOnOffClicked();
    EXPECT_TRUE(value) << "unchanged";
}

// Of seven values the first five stay in order, and the surplus is reported as a single error, not
// one for each value dropped.
TEST_F(HudWidgetsTest, AChoiceKeepsAtMostFiveValues) {
    auto data = New<SettingValueDataInt>(
        nullptr, "ID_Quality", [](int32_t) {}, [] { return 0; },
        std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}, -1);
    EXPECT_EQ(data->valueIds, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace HudTests

namespace HudTests {

// The MakeCounter declared here takes the number of wheels and hides the inherited one for
// ammunition counters, which cannot be called by its plain name in these tests.
class CounterTest : public HudWidgetsTest {
protected:
    /// A counter of wheels, most significant first, rolling in half a second.
    Ref<CounterGui> MakeCounter(int wheels) {
        auto root = Make("Counter");
        std::vector<Ref<CounterNumberGuiRecord>> records;
        for (int i = 0; i < wheels; ++i) {
            auto wheel =
                Engine::GameObject::Create("Wheel", &root->transform())->AddComponent<CounterNumberGuiRecord>();
            records.push_back(wheel);
        }
        auto counter = root->AddComponent<CounterGui>();
        // The wheels have to be in place before ForceReset, which puts the counter in its starting
        // state.
        Set(*counter, "m_Numbers", records);
        counter->ForceReset();
        for (auto& wheel : records) wheel->InitializeDigit(0.5f);
        return counter;
    }
    // Joins the wheels' upper faces from left to right, a minus sign included. It gives the number
    // only once the wheels have come to rest.
    static std::string Shown(const CounterGui& counter) {
        std::string digits;
        for (const auto& wheel : counter.wheels()) digits += wheel->topContent();
        return digits;
    }
};

TEST_F(CounterTest, AWheelRollsAtMostFiveStepsTheShorterWayRound) {
    auto counter = MakeCounter(2);
    auto& units = *counter->wheels()[1];
    counter->ChangeValue(3);
    Frames(30);
    EXPECT_EQ(Shown(*counter), "03");
    // Going up from 3 to 9 takes six steps, one more than allowed. The wheel therefore jumps to
    // 13, which shows the same 3, and rolls four steps down.
    counter->ChangeValue(9);
    EXPECT_FLOAT_EQ(units.position(), 13) << "a jump of ten keeps the 3 in view";
    Frames(2);
    EXPECT_LT(units.position(), 13) << "then it rolls down to 9";
    Frames(30);
    EXPECT_FALSE(units.isRunning());
    EXPECT_FLOAT_EQ(units.position(), 9);
    EXPECT_EQ(Shown(*counter), "09");

    // The units wheel aims for position 23, not 3, as only the last digit of a position is seen.
    // From 9 it jumps to 19, which still shows a 9, and rolls up four.
    counter->ChangeValue(23);
    EXPECT_FLOAT_EQ(units.position(), 19) << "9 to 23: a jump of ten, then four steps up";
    Frames(30);
    EXPECT_EQ(Shown(*counter), "23") << "the tens wheel rolled 0 to 2";
}

// The sign takes a wheel of its own directly left of the digits, and wheels further left show 0.
// With three wheels -5 reads "0-5", while -12 needs all three.
TEST_F(CounterTest, ANegativeNumberRollsItsSignIntoTheWheelLeftOfItsDigitsAndBackOut) {
    auto counter = MakeCounter(3);
    counter->ChangeValue(-5);
    Frames(30);
    EXPECT_EQ(Shown(*counter), "0-5");
    counter->ChangeValue(-12);
    Frames(30);
    EXPECT_EQ(Shown(*counter), "-12") << "the sign moves one wheel left with the longer number";
    counter->ChangeValue(4);
    Frames(30);
    EXPECT_EQ(Shown(*counter), "004") << "and rolls away when the number turns positive";
}

TEST_F(CounterTest, AHiddenCounterIgnoresChangesAndResetsAtOnce) {
    auto counter = MakeCounter(3);
    counter->ChangeValue(7);
    Frames(30);
    EXPECT_EQ(Shown(*counter), "007") << "wheels left of the number show 0";
    counter->gameObject().SetActive(false);
    // A change made while the counter is off is dropped, not kept for later: the value stays 7.
    counter->ChangeValue(42);
    EXPECT_EQ(counter->value(), 7);
    // Reset works on an inactive counter and without a frame, so the wheels cannot be rolling back
    // to 0; they have to be set there directly.
    counter->Reset();
    EXPECT_EQ(Shown(*counter), "000");
    // The lower face holds the digit that follows the one in view, ready to roll in.
    EXPECT_EQ(counter->wheels()[2]->bottomContent(), "1");
}

}  // namespace HudTests

namespace HudTests {

TEST_F(HudWidgetsTest, ASectionFadesInOnlyFromHiddenAndTakesTapsOnceTheFadeIsDone) {
    auto shown = Make("Shown")->AddComponent<Engine::CanvasGroup>();
    shown->SetAlpha(0.4f);
    Hud::FadeInHudElement(*shown);
    // Ten frames are more than the eight that complete the fade further down, so an unchanged 0.4
    // means that no fade was started.
    Frames(10);
    EXPECT_FLOAT_EQ(shown->alpha(), 0.4f) << "an active section is left as it is";

    auto hidden = Make("Hidden")->AddComponent<Engine::CanvasGroup>();
    hidden->gameObject().SetActive(false);
    // The section is switched on at once but starts invisible and deaf to taps, both of which are
    // undone by the end of the fade.
    Hud::FadeInHudElement(*hidden);
    EXPECT_TRUE(hidden->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hidden->alpha(), 0);
    EXPECT_FALSE(hidden->interactable());
    Frames(3);
    EXPECT_FALSE(hidden->interactable()) << "not before the 0.2 s fade ends";
    Frames(5);
    EXPECT_FLOAT_EQ(hidden->alpha(), 1);
    EXPECT_TRUE(hidden->interactable());
}

}  // namespace HudTests

namespace HudTests {

TEST_F(HudWidgetsTest, TheVignetteGrowsInHoldsFadesOutAndOutlastsAHide) {
    auto root = Make("Vignette");
    auto vignette = root->AddComponent<VignetteEffectGui>();
    auto overlay = Engine::GameObject::Create("Overlay", &root->transform())->AddComponent<Engine::CanvasGroup>();
    Set(*vignette, "m_Overlay", overlay);
    vignette->FirstInitialize();
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    vignette->StartEffect({1, 0, 0, 1}, 3);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    Frames(6);
    const float growing = overlay->alpha();
    EXPECT_GT(growing, 0);
    Frames(15);
    EXPECT_GT(overlay->alpha(), 0.95f) << "held near full strength after the grow";
    // Hiding must not end the effect or restart its time. Initialize brings the overlay straight
    // back to 1, without growing in again, and the fade still comes within the original three
    // seconds.
    vignette->BeforeHide();
    vignette->Initialize();
    EXPECT_FLOAT_EQ(overlay->alpha(), 1) << "back at full strength after a hide within the effect";
    Frames(40);
    EXPECT_LT(overlay->alpha(), 1) << "fading over the last second";
    Frames(30);
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "gone once the time is up";
}

}  // namespace HudTests

namespace HudTests {

// A row is its text plus 6, held between 58 and 110. Texts of 52 and 104 land exactly on the
// limits, 80 gives 86, and 10 and 300 are cut to the nearest limit.
TEST_F(HudWidgetsTest, AChallengeRowIsAsTallAsItsTextWithinItsLimits) {
    for (auto [text, row] :
         {std::pair{10.0f, 58.0f}, {52.0f, 58.0f}, {80.0f, 86.0f}, {104.0f, 110.0f}, {300.0f, 110.0f}})
        EXPECT_FLOAT_EQ(GameChallengeGuiRecord::RowHeight(text), row) << text;
}

}  // namespace HudTests

namespace HudTests {

TEST_F(HudWidgetsTest, HidingTheAutoplayTwiceChangesNothingTheSecondTimeAndTheWholeCanvasComesBackAsItWas) {
    auto hud = Make("Hud")->AddComponent<Hud>();
    auto canvas = hud->gameObject().AddComponent<Engine::Canvas>();
    auto autoplay = Make("Autoplay");
    auto section = autoplay->AddComponent<Engine::CanvasGroup>();
    auto gui = autoplay->AddComponent<AutoplayGui>();
    auto takeover = Make("Takeover")->AddComponent<Engine::CanvasGroup>();
    auto abilities = Make("Abilities")->AddComponent<Engine::CanvasGroup>();
    Set(*hud, "m_HudCanvas", canvas);
    Set(*hud, "m_AutoplayCanvasGroup", section);
    Set(*hud, "m_AutoplayGui", gui);
    Set(*hud, "m_AutoplayTakeoverGroup", takeover);
    Set(*hud, "m_AbilitySectionCanvasGroup", abilities);

    hud->HideAutoplay(true);
    EXPECT_TRUE(hud->isAutoplayHidden());
    EXPECT_FALSE(autoplay->activeSelf());
    EXPECT_FALSE(takeover->gameObject().activeSelf());
    // Switched on by hand as a probe: a second hide that did its work again would switch the
    // takeover group off.
    takeover->gameObject().SetActive(true);
    hud->HideAutoplay(true);
    EXPECT_TRUE(takeover->gameObject().activeSelf()) << "already hidden: nothing is touched";
    hud->HideAutoplay(false);
    EXPECT_FALSE(hud->isAutoplayHidden());
    EXPECT_TRUE(autoplay->activeSelf());

    // A tutorial brings the ability section in: it takes taps only once its fade is done.
    abilities->gameObject().SetActive(false);
    // The section was made inactive first because the fade applies only to a hidden one; an active
    // section would be left untouched.
    hud->ShowAbilitySection();
    Frames(3);
    EXPECT_FALSE(abilities->interactable());
    Frames(10);
    EXPECT_TRUE(abilities->interactable());
    EXPECT_FLOAT_EQ(abilities->alpha(), 1);

    // Only the canvas component is disabled, not the sections below it. That is why the ability
    // section is still active and takes taps as soon as the canvas is back, with no new fade.
    hud->SetHideState(true);
    EXPECT_FALSE(canvas->enabled());
    hud->SetHideState(false);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(abilities->gameObject().activeSelf());
    EXPECT_TRUE(abilities->interactable());
}

}  // namespace HudTests
