/*
 * Checks how a daily task's record draws progress, claims, ads and rewards, and how the main
 * task's record adds a climbing count on top. Tasks are loaded from JSON through real daily task
 * data, shown on a record whose parts are bare objects, and read back after a number of frames.
 * The dialog list of the GUI module decides whether a risen count climbs or is drawn at once.
 * Later tests add a pooled strip of reward cards and check its position and cell widths against
 * plain sums.
 */
#include "game/menu/tasks/daily/MainDailyTaskRecordGui.h"

#include <gtest/gtest.h>

#include <string>

#include "../TaskCardFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/startup/Core.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/widgets/AdsIconTimeScaler.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/dailytasks/DailyTasksFactory.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"

namespace MainDailyTaskRecordGuiTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

// Holds one object with two components: the plain task record, which owns the text, fill and
// highlight, and the main task's record, which draws through it and adds the tick. Tests of
// ordinary tasks use the plain record directly.
class MainDailyTaskRecordGuiTest : public TaskCardTests::TaskCardTest {
protected:
    // The services are bound before the task data is created, because the data and its factory are
    // built from this container. The reward parsing is constructed by hand with its wallet,
    // inventory and energy before it is bound.
    void SetUp() override {
        TaskCardTest::SetUp();
        auto modules = Engine::GameObject::Create("Modules");
        auto core = modules->AddComponent<Tarnwick::Core::Core>();
        gui = modules->AddComponent<Tarnwick::Core::GUIModule>();
        gui->Construct(core);
        gui->Init(*modules->AddComponent<Tarnwick::Core::ModuleManager>());
        container = New<Engine::Container>();
        container->Bind(New<Tarnwick::Core::EventAggregator>());
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        container->Bind(parsing);
        container->Bind(New<DailyTasks>());
        container->Bind(New<PlayerManager>());
        container->Bind(New<GameModesUnlockManager>());
        container->Bind(New<AdvertisementManager>());
        data = container->Create<DailyTasksData>(New<DailyTasksFactory>(container));

        holder = Engine::GameObject::Create("MainTask");
        record = holder->AddComponent<DailyTaskRecordGui>();
        main = holder->AddComponent<MainDailyTaskRecordGui>();
        count = Part<Engine::Text>("Count");
        fill = Part<Engine::Image>("Fill");
        tick = Part<Engine::Image>("Tick");
        highlight = Part<Engine::Image>("Highlight");
        Put(*record, "m_ProgressText", count);
        Put(*record, "m_ProgressFill", fill);
        Put(*record, "m_Highlight", highlight);
        Put(*main, "m_Record", record);
        Put(*main, "m_ProgressTick", tick);
        // Only the GUI module is supplied, since its visible dialogs control the climb; the other
        // services stay empty.
        main->Construct({gui}, {}, {}, {});
    }
    void TearDown() override {
        // The module is disposed before the base fixture takes down what it was built on.
        gui->Dispose();
        TaskCardTest::TearDown();
    }
    /// The day's main task, out of 4, at that count, with the rewards given as their records.
    Ref<DailyTask> MainAt(int32_t value, bool claimed = false, const std::string& rewards = "[]") {
        // The rewards are pasted in as raw JSON, so the argument has to be a whole array. Each
        // call loads the complete day again, with no side tasks.
        data->Load(Engine::JsonSerializer::FromText<Ref<DailyTasksDataRaw>>(
            R"({"main":{"type":"main","tx":4,"val":)" + std::to_string(value) + R"(,"claimed":)" +
            (claimed ? "true" : "false") + R"(,"rewards":)" + rewards + R"(},"tasks":[]})"));
        return data->mainTask();
    }
    // Showing a second task on the same record is how the tests make a count rise or a task become
    // claimed.
    void Show(const Ref<DailyTask>& task) {
        main->Initialize(task, [](Ref<DailyTask>) {});
    }

    Ref<Tarnwick::Core::GUIModule> gui;
    Ref<Engine::Container> container;
    Ref<DailyTasksData> data;
    Ref<Engine::GameObject> holder;
    Ref<DailyTaskRecordGui> record;
    Ref<MainDailyTaskRecordGui> main;
    Ref<Engine::Text> count;
    Ref<Engine::Image> fill;
    Ref<Engine::Image> tick;
    Ref<Engine::Image> highlight;
};

TEST(MainDailyTaskRecordGuiCount, ClimbsFromTheShownValueAndRoundsHalvesToEven) {
    struct Step {
        int32_t from, to;
        float t;
        int32_t shown;
    };
    // The rounding applies to the gain, not to the sum. From 1 to 2 at 0.5 the gain of 0.5 rounds
    // to 0 and the count stays 1, whereas rounding 1.5 as a whole would give 2. From 0 to 3 the
    // gain of 1.5 rounds to 2.
    for (const Step& step : {Step{0, 1, 0, 0}, Step{0, 1, 0.5f, 0}, Step{0, 3, 0.5f, 2}, Step{1, 2, 0.5f, 1},
                             Step{2, 4, 0.25f, 2}, Step{2, 4, 0.75f, 4}, Step{0, 4, 1, 4}})
        EXPECT_EQ(MainDailyTaskRecordGui::CountAt(step.from, step.to, step.t), step.shown)
            << step.from << " to " << step.to << " at " << step.t;
}

TEST_F(MainDailyTaskRecordGuiTest, ACountThatRoseBehindADialogClimbsOnlyOnceTheDialogHasClosed) {
    Show(MainAt(0));
    EXPECT_NE(count->text().find("0</color> / 4"), std::string::npos) << count->text();
    // An empty entry is enough, because it is the presence of a dialog in the list that holds the
    // climb back.
    gui->visibleDialogs.emplace_back();
    Show(MainAt(1));
    // The record already counts as animating while it waits, although the old count stays on view.
    EXPECT_TRUE(main->isAnimating());
    RunFrames(60);
    EXPECT_NE(count->text().find("0</color> / 4"), std::string::npos) << "climbed behind the dialog";

    gui->visibleDialogs.clear();
    // Ten frames after the dialog closes the climb is still under way, and the 40 that follow
    // outlast it. This shows that the time spent waiting did not count towards its length.
    RunFrames(10);
    EXPECT_TRUE(main->isAnimating()) << "0.6 s climb, not a jump";
    RunFrames(40);
    EXPECT_FALSE(main->isAnimating());
    EXPECT_NE(count->text().find("1</color> / 4"), std::string::npos) << count->text();
    // One of four gives a quarter of the bar.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);

    // With no dialog up the count is drawn at once.
    Show(MainAt(2));
    EXPECT_FALSE(main->isAnimating());
    EXPECT_NE(count->text().find("2</color> / 4"), std::string::npos) << count->text();
}

TEST_F(MainDailyTaskRecordGuiTest, AClaimedMainTaskEmptiesItsBarAndShowsTheTick) {
    Show(MainAt(4));
    EXPECT_FALSE(tick->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    // The count is the same 4 of 4, so the claim alone empties the bar, shows the tick and swaps
    // the numbers for a text.
    Show(MainAt(4, true));
    EXPECT_TRUE(tick->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(count->text(), "ID_Completed");
}

TEST_F(MainDailyTaskRecordGuiTest, ATaskToClaimGlowsAndItsCountPulsesUntilItIsClaimed) {
    Show(MainAt(2));
    EXPECT_FALSE(highlight->gameObject().activeSelf());
    EXPECT_FALSE(record->isPulsing());

    Show(MainAt(4));
    EXPECT_TRUE(highlight->gameObject().activeSelf());
    ASSERT_TRUE(record->isPulsing());
    // Far enough into the pulse for both glow and count to have left their resting value of 1; the
    // loose limits avoid tying the test to one point of the curve.
    RunFrames(18);
    EXPECT_LT(highlight->color().a, 0.9f) << "the glow breathes";
    EXPECT_LT(count->transform().localScale().x, 0.97f) << "the count shrinks with it";
    // A redraw in the same state must not end the pulse.
    Show(MainAt(4));
    EXPECT_TRUE(record->isPulsing()) << "drawn again, it pulses on";

    Show(MainAt(4, true));
    EXPECT_FALSE(record->isPulsing());
    EXPECT_FALSE(highlight->gameObject().activeSelf());
    // Stopping has to put alpha and scale back to 1. Otherwise both would freeze wherever the
    // pulse happened to be.
    EXPECT_FLOAT_EQ(highlight->color().a, 1.0f);
    EXPECT_FLOAT_EQ(count->transform().localScale().x, 1.0f) << "at rest once claimed";
}

TEST_F(MainDailyTaskRecordGuiTest, AnAdTaskShowsItsAdUntilWatchedAndATaskToClaimSparkles) {
    const auto sparks = Engine::GameObject::Create("Sparks");
    const auto watchAd = Engine::GameObject::Create("WatchAd");
    const auto instantAd = Engine::GameObject::Create("InstantAd");
    const auto icon = Part<Engine::Image>("Icon");
    const auto breathing = icon->gameObject().AddComponent<AdsIconTimeScaler>();
    // The other tests leave these fields unset, so the record has to draw without them as well.
    Put(*record, "m_ClaimableParticles", sparks);
    Put(*record, "m_WatchAdIcon", watchAd);
    Put(*record, "m_InstantAdIcon", instantAd);
    Put(*record, "m_ButtonIcon", icon);
    Put(*record, "m_AdsIconTimeScaler", breathing);
    // The main task is only there to complete the day; the ad task is the first of the list. Its
    // goal is 1, so `watched` as 0 or 1 means still to watch or ready to claim.
    const auto adTask = [this](int32_t watched) {
        data->Load(Engine::JsonSerializer::FromText<Ref<DailyTasksDataRaw>>(
            R"({"main":{"type":"main","tx":4},"tasks":[{"type":"watchAd","tx":1,"val":)" + std::to_string(watched) +
            "}]}"));
        record->Initialize(data->dailyTasks().front(), [](Ref<DailyTask>) {});
    };
    adTask(0);
    EXPECT_EQ(count->text(), "ID_WatchAd");
    // The bar is full at a count of 0, so an ad task's fill does not follow its progress.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f) << "a full bar, the ad being the whole task";
    EXPECT_TRUE(watchAd->activeSelf());
    EXPECT_FALSE(instantAd->activeSelf()) << "every rewarded ad is watched";
    EXPECT_EQ(icon->sprite(), "kelvo-menu-watch-ad-icon-big");
    EXPECT_TRUE(breathing->enabled());
    EXPECT_FALSE(sparks->activeSelf());

    adTask(1);
    EXPECT_EQ(count->text(), "ID_ClaimRewards");
    EXPECT_FALSE(watchAd->activeSelf());
    EXPECT_EQ(icon->sprite(), "kelvo-menu-tasks-check-button-icon");
    // The icon's breathing belongs to the ad and stops with it when the claim icon takes over.
    EXPECT_FALSE(breathing->enabled());
    EXPECT_TRUE(sparks->activeSelf()) << "a task to claim sparkles";
}

TEST_F(MainDailyTaskRecordGuiTest, ALoginWindowNotReachedShowsNoBarAndAReachedOneItsClaim) {
    const auto bar = Engine::GameObject::Create("Bar");
    Put(*record, "m_ProgressPart", bar);
    // The goal is 600, so 0 is a window not reached and 600 one ready to claim.
    const auto login = [this](int32_t reached) {
        data->Load(Engine::JsonSerializer::FromText<Ref<DailyTasksDataRaw>>(
            R"({"main":{"type":"main","tx":4},"tasks":[{"type":"login","tx":600,"ty":120,"val":)" +
            std::to_string(reached) + "}]}"));
        record->Initialize(data->dailyTasks().front(), [](Ref<DailyTask>) {});
    };
    login(0);
    EXPECT_FALSE(bar->activeSelf()) << "no empty frame under the window's text";
    login(600);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(count->text(), "ID_ClaimRewards");
}

TEST(DailyTaskRecordGuiStrip, TheRewardsSlideInToEndBesideTheButtonAndNeverOverTheText) {
    struct Case {
        float width;
        int rewards;
        float left;
    };
    // The left edge is the width less 118 less 144 a card, but at least 506. At 1000 one card
    // gives 738 and two give 594; three would give 450 and are held at 506. At 1100 three fit
    // exactly at 550.
    for (const Case& c :
         {Case{1000, 1, 738}, Case{1000, 2, 594}, Case{1000, 3, 506}, Case{1000, 5, 506}, Case{1100, 3, 550}})
        EXPECT_FLOAT_EQ(DailyTaskRecordGui::StripEnd(c.width, c.rewards), c.left) << c.width << " " << c.rewards;
}

/// The record with its reward strip: a scroll view over a pooled grid, 144 units a card, and a pool of plain cards.
class DailyTaskRewardStripTest : public MainDailyTaskRecordGuiTest {
protected:
    // The base SetUp must run first, as it makes the holder and record used here. The holder's
    // width of 1000 is what the strip's expected positions are worked out from.
    void SetUp() override {
        MainDailyTaskRecordGuiTest::SetUp();
        const auto pool = PoolOf<RewardCardGui>();
        holder->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 212});
        grid = PooledGridIn(*holder);
        grid->SetRecordWidth(DailyTaskRecordGui::kRewardWidth);
        strip = grid->scrollView()->GetComponent<Engine::RectTransform>();
        Put(*record, "m_PooledGrid", grid);
        Put(*record, "m_ScrollViewRectTransform", strip);
        record->Construct({}, {pool}, {});
    }

    Ref<Engine::RectTransform> strip;
    Ref<Tarnwick::Core::GUIPooledGrid> grid;
};

TEST_F(DailyTaskRewardStripTest, EveryRewardOfTheTaskHasItsCardOnTheStripThatSlidesIn) {
    const auto task = MainAt(1, false, R"([{"type":"Hard","amount":20},{"type":"Energy","amount":10}])");
    // Confirms that both rewards were read from the JSON, so a missing card further down points to
    // the strip.
    ASSERT_EQ(task->rewards().size(), 2u);
    record->Initialize(task, [](Ref<DailyTask>) {});
    EXPECT_FLOAT_EQ(strip->offsetMin().x, DailyTaskRecordGui::kStripStart) << "the slide starts from the text's end";
    ASSERT_EQ(grid->GetActiveRecords<RewardCardGui>().size(), 2u) << "both rewards, not only the first";
    RunFrames(40);
    // 1000 - 118 - 2 * 144 = 594, reached once the slide has finished.
    EXPECT_FLOAT_EQ(strip->offsetMin().x, 594) << "two cards end beside the button";

    record->BeforeHide();
    EXPECT_TRUE(grid->GetActiveRecords<RewardCardGui>().empty()) << "the cards go back to their pool";
    // The strip also returns to its start, so the next task shown on this record slides in afresh.
    EXPECT_FLOAT_EQ(strip->offsetMin().x, DailyTaskRecordGui::kStripStart);
}

TEST_F(DailyTaskRewardStripTest, ThreeRewardsStandWholeBesideTheButton) {
    const auto task =
        MainAt(1, false, R"([{"type":"Hard","amount":20},{"type":"Energy","amount":10},{"type":"Soft","amount":5}])");
    record->Initialize(task, [](Ref<DailyTask>) {});
    RunFrames(40);
    const auto cards = grid->GetActiveRecords<RewardCardGui>();
    ASSERT_EQ(cards.size(), 3u);
    // The strip ends its slide at 506 and stops 118 short of the right edge, which leaves 376.
    // Three cards of 144 would need 432, so they must be narrowed to fit.
    const float room = 1000 - 624;
    for (const auto& card : cards) {
        const auto rect = Engine::RectTransform::Of(card.second->gameObject());
        // The small allowance covers rounding, since a cell is a third of 376.
        EXPECT_LE(rect->offsetMax().x, room + 0.01f) << "no card under the button";
    }
}

TEST(DailyTaskRecordGuiStrip, RewardCellsNarrowOnlyWhereTheRoomWouldCutACard) {
    struct Case {
        float width;
        int rewards;
        float cell;
    };
    // At 1000 the room is 376: two cards keep 144, and three share it at about 125.3. Five keep
    // that same width instead of shrinking to 75.2, so the rest run past the visible room. At 1100
    // the room is 476, where three fit at full width and four get 119 each.
    for (const Case& c : {Case{1000, 2, 144}, Case{1000, 3, 376.0f / 3}, Case{1000, 5, 376.0f / 3}, Case{1100, 3, 144},
                          Case{1100, 4, 119}})
        EXPECT_FLOAT_EQ(DailyTaskRecordGui::RewardCellWidth(c.width, c.rewards), c.cell) << c.width << " " << c.rewards;
}

}  // namespace MainDailyTaskRecordGuiTests
