/*
 * Runs the daily-ops schedule, the selection built on it and the quick wins over the game's real
 * tables. DailyOpsManager builds the ops and knows which categories and rungs are open;
 * SelectDailyOpsManager holds the op a player has picked and what is still to be animated.
 * Progress is written through the manager's data, and both managers' answers follow from it. After
 * any new build of the ops the selection has to be told, which Rebuild does. The category order is
 * static, so it outlives a test unless it is put back.
 */
#include <gtest/gtest.h>

#include "engine/inject/Container.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/cards/EconomyFixture.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/start/server/commands/missions/MissionCommands.h"

namespace DailyOpsSelectionTests {
using namespace Kelvo;
using Engine::Ref;

// The game's own daily-ops tables: five rungs a category with ids 11..15 (Kinetic) to 51..55 (Electric). With no
// server clock the record's stamp and today both fall on the first days of 1970: the mode was unlocked on a
// Thursday, which opens Kinetic, and today is a Sunday, which repeats Wednesday's to Friday's categories.
class DailyOpsSelectionTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scope = Engine::Container::project().CreateChild();
        // Configs and parsing are bound in a child scope before the manager receives it, so that
        // they can be resolved by the time the first Rebuild builds the ops.
        scope->Bind(configs.As<Engine::Object>());
        scope->Bind(parsing.As<Engine::Object>());
        ops = object->AddComponent<DailyOpsManager>();
        ops->Construct({scope}, {configs}, {}, {}, {parsing}, {wallet}, {module});
        sceneObject = Engine::GameObject::Create("Scene");
        // The scene object exists just to give the manager a scene; it is kept inactive so that
        // the scene itself does not run.
        sceneObject->SetActive(false);
        ops->GameManager::Construct(sceneObject->AddComponent<Tarnwick::Core::Scene>(), core->eventAggregator());
        selection = object->AddComponent<SelectDailyOpsManager>();
        selection->Construct(ops);
        Rebuild();
    }
    void TearDown() override {
        // Every build of the schedule rewrites the screens' order for the whole program.
        SelectDailyOpsManager::categories = SelectDailyOpsManager::DefaultCategories();
        EconomyTest::TearDown();
    }
    // The order matters: the ops are built first, then the selection picks up the new ones.
    // Reversed, the selection would read the ops of the previous build.
    void Rebuild() {
        ops->UpdateConfigurations();
        selection->OnDailyOpsCreated();
    }
    Ref<DailyOpMission> Op(int id) { return ops->GetDailyOp(id); }

    Ref<Engine::Container> scope;
    Ref<Engine::GameObject> sceneObject;
    Ref<DailyOpsManager> ops;
    Ref<SelectDailyOpsManager> selection;
};

TEST_F(DailyOpsSelectionTest, TheWeekIsAnchoredOnTheUnlockDayAndRungsOpenOneAfterAnother) {
    ASSERT_EQ(ops->dailyOps().size(), 25u);
    // Monday to Friday take this list in order: Kinetic stands fourth, on the Thursday of the
    // unlock, and the others are laid out around it.
    EXPECT_EQ(SelectDailyOpsManager::categories,
              (std::vector<ElementType>{ElementType::Magnetic, ElementType::Nuclear, ElementType::Electric,
                                        ElementType::Kinetic, ElementType::Toxic}));
    // Sunday opens the categories of Wednesday, Thursday and Friday, so Magnetic and Nuclear are
    // the two left closed.
    EXPECT_EQ(ops->GetAvailableElementCategories(),
              (std::vector<ElementType>{ElementType::Electric, ElementType::Kinetic, ElementType::Toxic}));
    EXPECT_FALSE(ops->IsCategoryActiveToday(ElementType::Nuclear));
    EXPECT_TRUE(ops->IsCategoryActiveTomorrow(ElementType::Magnetic));
    // Counting on from Sunday, Monday is Magnetic's day and Tuesday is Nuclear's.
    EXPECT_EQ(ops->GetClosestOpenedDay(ElementType::Nuclear), DayOfWeek::Tuesday);
    EXPECT_TRUE(Op(11)->isAvailable());
    EXPECT_TRUE(Op(12)->locked());
    EXPECT_EQ(ops->CategoryUnlockCost(ElementType::Kinetic), 50);
    // A rung counts as won with one challenge done, whichever it is: 13 has just its third and
    // still opens 14. Rung 14 has none, so 15 stays locked.
    ops->data()->SetChallenges(11, {1, 0, 0});
    ops->data()->SetChallenges(12, {1, 1, 0});
    ops->data()->SetChallenges(13, {0, 0, 1});
    EXPECT_FALSE(Op(12)->locked());
    EXPECT_FALSE(Op(14)->locked());
    EXPECT_TRUE(Op(15)->locked());
    EXPECT_EQ(ops->CategoryUnlockCost(ElementType::Kinetic), 100) << "by the third rung, the last won";
}

TEST_F(DailyOpsSelectionTest, AFirstWinOpensTheNextRungAndARebuildKeepsTheSelection) {
    int changed = 0;
    // Counts notifications over the whole test. The steps through the list raise none; the single
    // one comes from the win below.
    selection->NotificationChanged.Add(selection.get(), [&changed] { ++changed; });
    selection->SetDailyOpsCategory(ElementType::Toxic);
    ASSERT_EQ(selection->currentDailyOp(), Op(21));
    // The second argument is an offset from the given op. Going below the first rung gives null
    // and does not wrap around to the last.
    EXPECT_EQ(selection->GetDailyOp(Op(21), 1), Op(22));
    EXPECT_EQ(selection->GetDailyOp(Op(21), -1), nullptr);
    selection->SetDialogNextIndex();
    EXPECT_EQ(selection->currentDailyOp(), Op(22));
    selection->SetNewDailyOp(Op(21));
    EXPECT_EQ(selection->currentDailyOp(), Op(21));
    EXPECT_EQ(selection->indexInCurrentDailyOps(), 0);
    selection->SetNewDailyOp(Op(11));
    EXPECT_EQ(selection->currentDailyOp(), Op(21)) << "an op of another category is not in the list";

    // The op is selected before its challenges change, so that the win is recorded against it. Two
    // challenges done then show up as two stars, together with the next rung opened.
    selection->SetDailyOp(Op(21));
    ops->data()->SetChallenges(21, {1, 1, 0});
    ASSERT_TRUE(selection->dailyOpOpened());
    EXPECT_EQ(selection->dailyOpOpened()->newOpenedDailyOp, Op(22));
    ASSERT_TRUE(selection->starsEarned());
    EXPECT_EQ(selection->starsEarned()->afterMissionStars, 2);
    EXPECT_EQ(changed, 1);
    // Called once the screen has played its animations; it drops the pending opened op and stars,
    // so they are not shown twice.
    selection->DailyOpsMissionsScreenAnimationsFinished();
    EXPECT_FALSE(selection->isSomethingToAnimate());

    // Picks an op with a list of its own, so stepping on stays where it is. The rebuild below
    // finds the op again by id and restores the list of five.
    selection->SetDailyOpLonely(Op(23));
    selection->SetDialogNextIndex();
    EXPECT_EQ(selection->currentDailyOp(), Op(23)) << "a lonely op has no neighbours";
    Rebuild();
    ASSERT_TRUE(selection->currentDailyOp());
    EXPECT_EQ(selection->currentDailyOp()->dailyOpId(), 23);
    EXPECT_EQ(selection->currentDailyOps().size(), 5u) << "back within its whole category";
}

TEST_F(DailyOpsSelectionTest, QuickWinsSpendTicketsAndRollRewardsOfTheOpsSet) {
    wallet->data()->AddCurrency(CurrencyType::QuickWinTicket, 25);
    ops->QuickPlayDailyOperation(Op(11), 2);
    EXPECT_EQ(wallet->data()->quickWinTickets(), 5);
    EXPECT_EQ(ops->data()->GetRemainingWins(ElementType::Kinetic), 1);
    EXPECT_FALSE(ops->lastDailyOpRewards().empty());
    // Taken after the quick wins and before the claims, so the difference measures the claims
    // alone. Crediting both would add at least 1600, above the limit of 1200.
    const auto soft = wallet->data()->softCurrency();
    ops->ClaimLastDailyOpRewardsLocal();
    ops->ClaimLastDailyOpRewardsLocal();
    EXPECT_GE(wallet->data()->softCurrency() - soft, 800) << "two wins of 400 to 600 bucks, credited once";
    EXPECT_LE(wallet->data()->softCurrency() - soft, 1200);

    const auto& sent = module->requestBuffer()->currentBuffer()->serverActions;
    // Two wins asked for in one call go out as a single command.
    ASSERT_EQ(sent.size(), 1u);
    const auto command = sent[0].As<QuickWinDailyOpCommand>();
    ASSERT_TRUE(command);
    EXPECT_EQ(command->dailyOpStructureAnalyticInfo,
              "[{\"element\":\"Kinetic\",\"level\":1,\"type\":\"Kelvo.DailyOpMission\"}]")
        << "the analytics name the op by its element and rung";
}

}  // namespace DailyOpsSelectionTests
