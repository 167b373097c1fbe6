/*
 * Checks the daily tasks model: how it builds tasks from a server record, links and sorts them,
 * and counts progress from game events. The fixture binds the services to one container, and the
 * factory and the model are created from it. Tests load a JSON list and then read the visible
 * order, or publish events on the container's bus and read the tasks' counts. A task's position in
 * the loaded list matters, because chains refer to it. The login window is checked apart, through
 * a static function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "framework/core/FrameworkFixture.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/dailytasks/DailyTasksFactory.h"
#include "game/model/dailytasks/kinds/DailyTaskLogin.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/missions/ArenaGameActions.h"
#include "game/start/settings/SettingsManager.h"

namespace DailyTasksDataTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

class DailyTasksDataTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        container = New<Engine::Container>();
        // This same bus is resolved later by the test of the modes, so the events it publishes
        // reach the tasks created through the container.
        container->Bind(New<Tarnwick::Core::EventAggregator>());
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        container->Bind(parsing);
        container->Bind(New<DailyTasks>());
        container->Bind(New<PlayerManager>());
        container->Bind(New<GameModesUnlockManager>());
        container->Bind(New<AdvertisementManager>());
        // The factory gets the container after all services are bound, as the tasks it makes draw
        // on them.
        factory = New<DailyTasksFactory>(container);
        data = container->Create<DailyTasksData>(factory);
    }
    /// Loads the day's tasks: each as its type, its target and count, and the place of its predecessor.
    void Load(const std::string& tasks) {
        // The main task is the same in each load and stays outside the list, so tests pass just
        // the array of daily tasks.
        data->Load(Engine::JsonSerializer::FromText<Ref<DailyTasksDataRaw>>(
            R"({"main":{"type":"main","tx":4},"tasks":)" + tasks + "}"));
    }
    // Reads the visible list as order numbers. GetGuiDailyTasks() is called each time, so a change
    // to a record shows without another load.
    std::vector<int32_t> ListedOrders() const {
        std::vector<int32_t> orders;
        for (const Ref<DailyTask>& task : data->GetGuiDailyTasks()) orders.push_back(task->guiOrder());
        return orders;
    }

    Ref<Engine::Container> container;
    Ref<DailyTasksFactory> factory;
    Ref<DailyTasksData> data;
};

TEST_F(DailyTasksDataTest, TheListPutsLoginFirstThenTheFurthestAndLeavesClaimedTasksOut) {
    Load(R"([{"type":"upgradeItem","tx":5,"val":0,"order":1},
             {"type":"winCampaign","tx":2,"val":1,"order":2},
             {"type":"upgradeHeroSkill","tx":2,"val":2,"order":3},
             {"type":"login","tx":600,"ty":120,"order":4},
             {"type":"upgradeItem","tx":5,"val":0,"order":0},
             {"type":"winCampaign","tx":1,"val":1,"claimed":true,"order":5}])");
    // Login 4 leads whatever its progress. Then come 3 with 2/2, 2 with 1/2, and 0 and 1 with 0/5
    // each, where the lower order number breaks the tie. Task 5 is claimed and missing.
    EXPECT_EQ(ListedOrders(), (std::vector<int32_t>{4, 3, 2, 0, 1}));
    // A task with nothing to reach stands done with no count: the done task with a count comes first, whichever
    // order the server gives them in.
    Load(R"([{"type":"upgradeItem","tx":5,"val":5,"order":2},{"type":"upgradeHeroSkill","tx":0,"val":0,"order":1}])");
    // Both tasks are done, at 5/5 and 0/0. The one with a real count leads even though its order
    // number is higher.
    EXPECT_EQ(ListedOrders(), (std::vector<int32_t>{2, 1}));
    // The same tasks in the opposite sequence, to show that the result does not rest on a sort
    // keeping its input order.
    Load(R"([{"type":"upgradeHeroSkill","tx":0,"val":0,"order":1},{"type":"upgradeItem","tx":5,"val":5,"order":2}])");
    EXPECT_EQ(ListedOrders(), (std::vector<int32_t>{2, 1}));
    ASSERT_TRUE(data->mainTask());
    EXPECT_TRUE(data->mainTask()->isMain());
}

TEST_F(DailyTasksDataTest, ATaskOfAnUnknownTypeKeepsItsPlaceAndChainsLinkOnlyBackwards) {
    Load(R"([{"type":"login","tx":600,"ty":120,"order":0},
             {"type":"noSuchTask","tx":1,"order":1},
             {"type":"login","tx":900,"ty":120,"prev":0,"order":2},
             {"type":"winCampaign","tx":1,"prev":3,"order":3}])");
    ASSERT_EQ(data->dailyTasks().size(), 4u);
    // The unknown type leaves a null entry instead of closing the gap. Without it the later tasks
    // would move up and a prev value would point at the wrong one, so code that walks this list
    // has to expect null.
    EXPECT_FALSE(data->dailyTasks()[1]);
    const auto& first = data->dailyTasks()[0];
    const auto& second = data->dailyTasks()[2];
    // The value prev is a position in the list: 0 names the first login task, and the link is set
    // in both directions.
    EXPECT_EQ(second->predecessor(), first);
    EXPECT_EQ(first->successor(), second);
    // The fourth task has position 3 and prev 3. A link must point to an earlier place, so it is
    // dropped and the task is listed on its own.
    EXPECT_FALSE(data->dailyTasks()[3]->predecessor()) << "its own place is no predecessor";
    // One window of the chain at a time: the first until it is claimed, then the next.
    EXPECT_EQ(ListedOrders(), (std::vector<int32_t>{0, 3}));
    // Claiming through the record alone is enough to hide this window and show its successor, with
    // the order going from 0, 3 to 2, 3.
    first->record()->claimed = true;
    EXPECT_EQ(ListedOrders(), (std::vector<int32_t>{2, 3}));
    EXPECT_TRUE(std::ranges::any_of(
        errors, [](const std::string& line) { return line.find("Can not find noSuchTask") != std::string::npos; }));
}

TEST_F(DailyTasksDataTest, EveryTypeOfTheTableMakesATaskAndTheMainTypeTheMainTask) {
    const auto types = DailyTasksFactory::types();
    EXPECT_EQ(types.size(), 17u);
    for (const std::string& type : types) {
        const Ref<DailyTask> task = factory->Create(type);
        ASSERT_TRUE(task) << type;
        // Checked for each type, so a second main type or an ordinary task marked as main would
        // fail.
        EXPECT_EQ(task->isMain(), type == "main") << type;
    }
}

TEST_F(DailyTasksDataTest, TheModesTasksCountRunsBeyondTheBestAndTheZonesWinsAndQuickWins) {
    Load(
        R"([{"type":"progressArena","tx":10},{"type":"completeDarkZone","tx":10},{"type":"completeDailyOps","tx":10}])");
    const auto bus = container->Resolve<Tarnwick::Core::EventAggregator>();
    // Reads a task by its place in the list above: 0 is the arena, 1 the dark zone and 2 the daily
    // ops.
    const auto count = [this](size_t at) { return data->dailyTasks()[at]->current(); };
    // The start of the run supplies the values to beat: wave 10 and 100 boss damage. It has to be
    // published before the end events, which are measured against it.
    auto created = New<CreateArenaGameAction>();
    created->missionSnapshot.reachedWave = 10;
    created->dataSnapshot.bossDamaged = 100;
    bus->Publish(created);
    struct Run {
        int32_t wave;
        double bossDamage;
        int32_t counted;
    };
    // Beyond the best wave, or else more damage to the boss than before the run; neither counts nothing.
    for (const Run& run : {Run{12, 0, 1}, Run{10, 150, 2}, Run{10, 50, 2}, Run{9, 100, 2}}) {
        // The count adds up over the runs. Wave 12 beats 10 and gives 1; wave 10 with 150 damage
        // beats 100 and gives 2. Damage of 50, or wave 9 with exactly 100, beats neither, so it
        // stays at 2.
        auto ended = New<EndArenaGameAction>();
        ended->arenaGameStats.waveReached = run.wave;
        ended->arenaGameStats.bossDamage = run.bossDamage;
        bus->Publish(ended);
        EXPECT_EQ(count(0), run.counted) << run.wave << " " << run.bossDamage;
    }

    // The same event comes once won and once lost, and only the win may count.
    for (const bool won : {true, false}) {
        auto zone = New<EndDarkZoneGameAction>();
        zone->gameWon = won;
        bus->Publish(zone);
    }
    // A quick win sends no end of game, so the task learns of it from the command being added. It
    // is worth one win, which brings the count to 2.
    bus->Publish(New<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>(New<QuickWinDarkZoneCommand>()));
    EXPECT_EQ(count(1), 2) << "the won game and the quick win, whatever its stage";

    auto quickWin = New<QuickWinDailyOpCommand>();
    // Here the command says how many wins it stands for, and all 3 are added at once.
    quickWin->wins = 3;
    bus->Publish(New<Tarnwick::Core::CommandAdded<QuickWinDailyOpCommand>>(quickWin));
    EXPECT_EQ(count(2), 3);
}

// The arguments are a start and a length in minutes, so 600 and 120 mean 600 < minute < 720. Both
// edges are outside, as 600 and 720 show, while 600.5 and 719.9 are inside.
TEST(DailyTaskLoginTest, AWindowTakesTheMinutesStrictlyInsideIt) {
    struct Case {
        double minute;
        bool inside;
    };
    // The window 600 + 120 is 10:00 to 12:00; half a minute in already counts, so that the check at the window's
    // start, which a timer runs a moment late, is not lost.
    for (const Case& check : {Case{630, true}, Case{600, false}, Case{600.5, true}, Case{719.9, true}, Case{720, false},
                              Case{540, false}, Case{900, false}})
        EXPECT_EQ(DailyTaskLogin::IsInWindow(check.minute, 600, 120), check.inside) << check.minute;
}

}  // namespace DailyTasksDataTests
