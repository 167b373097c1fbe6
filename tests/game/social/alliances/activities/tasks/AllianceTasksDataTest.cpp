/*
 * Drives the alliance tasks' model through a whole cycle: the alliance's record is loaded first,
 * then the member's, and the model shows open tasks and tiers from the two. Claims and counts
 * change those shared records through static helpers or commands, and the model is then read again
 * without a reload. The objective manager is a recorder that changes nothing, so the tests make
 * each change themselves. A log count checks the inputs that are skipped or refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../../start/settings/DeviceRecordsFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/social/alliances/activities/tasks/AllianceTasksCommands.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace AllianceTasksDataTests {

using namespace Kelvo;
using namespace Kelvo::Alliances;
using Engine::New;
using Engine::Ref;

/// Only notes the counts: the tests claim and count through the commands, as the manager does.
class QuietManager : public Engine::Object, public IObjectiveManager {
public:
    void ObjectiveClaim(const Ref<Objective>&) override {}
    void ObjectiveIncrement(const Ref<Objective>&, int32_t value) override { increments.push_back(value); }
    // The values in the order they were reported, so one comparison shows both how often and by
    // how much a task counted.
    std::vector<int32_t> increments;
};

/// The tasks' model over the shipped tables: three task slots and the tiers' reward sets.
class AllianceTasksDataTest : public StartTests::DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        // The model takes the container when it is constructed, so the bindings are made before
        // that.
        container = New<Engine::Container>();
        container->Bind(events);
        container->Bind(configurations);
        container->BindAs<IObjectiveManager>(manager);
        auto parsing = New<GameRewardParsing>();
        parsing->Construct(New<Wallet>(), New<CardInventory>(), New<EnergyManager>());
        container->Bind(parsing);
        container->Bind(New<HeroManager>());
        auto profile = New<PlayerDetailManager>();
        profile->Construct(nullptr, nullptr, nullptr, {}, {});
        container->Bind(profile);
        container->Bind(New<CardInventory>());
        container->Bind(New<EnergyManager>());
        container->Bind(New<Wallet>());
        data = New<AllianceTasksData>();
        data->Construct(container, New<ObjectiveFactory>(container), nullptr, configurations);
    }
    void TearDown() override {
        // The model goes first, while the event bus it was given through the base fixture still
        // stands.
        data->Dispose();
        DeviceRecordsTest::TearDown();
    }
    /// Tiers of the alliance's points and the member's threshold, from the lowest to the top one.
    static Ref<AllianceTasksDataRaw> Cycle(int64_t total, const std::vector<std::pair<int, int>>& tiers) {
        auto cycle = New<AllianceTasksDataRaw>();
        cycle->totalPoints = total;
        cycle->definition = New<AllianceTasksDefinition>();
        for (const auto& [points, threshold] : tiers) {
            auto tier = New<AllianceTasksTierDefinition>();
            tier->points = points;
            tier->playerThreshold = threshold;
            // The same set for each tier. It has to be a name the shipped table knows, or the tier
            // test would find no rewards.
            tier->rewards = "rewards1";
            cycle->definition->tiers.push_back(tier);
        }
        return cycle;
    }
    // Builds the record from the server's JSON, so the short keys are read as well. By default it
    // holds an unclaimed task with two rewards, 5 of type 23 and 100 of type 1; only the first
    // amount can be set, because it is the one that counts as task points.
    static Ref<PlayerAllianceTaskDataRaw> Task(const std::string& kind, bool claimed = false, int points = 5) {
        return Engine::JsonSerializer::FromText<Ref<PlayerAllianceTaskDataRaw>>(
            R"({"id":")" + kind + R"(","x":3,"val":0,"c":)" + (claimed ? "true" : "false") +
            R"(,"r":[{"type":23,"amount":)" + std::to_string(points) + R"(},{"type":1,"amount":100}]})");
    }
    // Positions in the member's full task list, not slot numbers: the skipped entries leave gaps,
    // as in 1, 3, 4.
    static std::vector<int32_t> Indexes(const AllianceTasksData& tasks) {
        std::vector<int32_t> shown;
        for (const auto& task : tasks.visibleTasks()) shown.push_back(task->index());
        return shown;
    }

    Ref<Engine::Container> container;
    // Made with the fixture, so it exists before SetUp binds it, and each test starts with an
    // empty list.
    Ref<QuietManager> manager = New<QuietManager>();
    Ref<AllianceTasksData> data;
};

TEST_F(AllianceTasksDataTest, TheSlotsFillInTheServersOrderAndAClaimFreesOneForTheNextTask) {
    auto player = New<PlayerAllianceTasksDataRaw>();
    // Index 0 is claimed and index 2 has an unknown kind, so the three slots take 1, 3 and 4, and
    // 5 has to wait.
    player->tasks = {Task("winCampaign", true), Task("winCampaign"), Task("noSuchKind"),
                     Task("killZombies"),       Task("upgradeItem"), Task("openCrates")};
    data->LoadAllianceData(Cycle(0, {}));
    int changes = 0;
    data->VisibleTasksChange.Add(this, [&changes] { ++changes; });
    data->Load(player);
    EXPECT_EQ(data->numberOfVisibleTasks(), 3);
    EXPECT_EQ(Indexes(*data), (std::vector<int32_t>{1, 3, 4})) << "claimed and unknown tasks take no slot";
    EXPECT_EQ(CountLines("There is not objective with noSuchKind id"), 1u);
    // Slot 1 holds task 3. The reference is kept because the list of visible tasks changes with
    // the claim.
    const auto claimed = data->visibleTasks()[1];
    // The record is marked before the model hears of the claim, so that task 3 already reads as
    // claimed when the slots are filled again and 5 moves up.
    AllianceTasksData::ClaimTaskLocally(3, data->allianceRecord().get(), *player);
    data->ObjectiveClaim(claimed);
    EXPECT_EQ(Indexes(*data), (std::vector<int32_t>{1, 4, 5}));
    // Load and the claim give one notice each; the listener was added after the alliance's data,
    // so that is not counted.
    EXPECT_EQ(changes, 2);
    // The listener writes to a local variable, so it must be gone before the test's scope ends.
    data->VisibleTasksChange.RemoveAll(this);
}

TEST_F(AllianceTasksDataTest, TiersAreNumberedFromTheTopAndFollowTheAllianceAndTheMember) {
    struct Case {
        const char* what;
        int64_t total;
        int32_t own;
        bool claimed;
        TaskTierState state;
        int32_t missing;
        float progress;
    };
    // All the figures are those of the lowest tier, 40 points with a threshold of 10. A total of
    // 20 gives a progress of 20 / 40 = 0.5, and an own score of 4 leaves 10 - 4 = 6 missing.
    const std::vector<Case> cases = {
        {"on the way", 20, 0, false, TaskTierState::Progress, 10, 0.5f},
        {"reached, the member below his threshold", 40, 4, false, TaskTierState::LowContribution, 6, 1.0f},
        {"reached by both", 400, 10, false, TaskTierState::Claim, 0, 1.0f},
        {"claimed, whatever the total", 0, 0, true, TaskTierState::Done, 10, 0.0f},
    };
    for (const Case& step : cases) {
        auto player = New<PlayerAllianceTasksDataRaw>();
        player->points = step.own;
        data->LoadAllianceData(Cycle(step.total, {{40, 10}, {100, 20}, {200, 30}, {400, 40}}));
        data->Load(player);
        // Claimed after the load: the state has to come from the records when it is asked for, not
        // from a copy made in Load.
        if (step.claimed) AllianceTasksData::ClaimTierLocally(0, data->allianceRecord().get(), *player);
        // The same model is loaded again for each case, so four tiers also mean that a load
        // replaces the old ones.
        ASSERT_EQ(data->tiers().size(), 4u);
        const auto& lowest = data->tiers().front();
        EXPECT_EQ(lowest->tierNumber(), 4);
        EXPECT_EQ(data->topTier()->tierNumber(), 1);
        EXPECT_EQ(lowest->currentState(), step.state) << step.what;
        EXPECT_EQ(lowest->missingPoints(), step.missing) << step.what;
        EXPECT_FLOAT_EQ(lowest->pointsProgress(), step.progress) << step.what;
        // A total of 400 still shows at most this tier's 40 points.
        EXPECT_LE(lowest->actualAlliancePoints(), 40) << step.what;
    }
    EXPECT_FALSE(data->tiers().front()->rewards().empty()) << "the reward set of the shipped table";
}

TEST_F(AllianceTasksDataTest, EveryTierDoneLeavesNoActualTier) {
    auto player = New<PlayerAllianceTasksDataRaw>();
    data->LoadAllianceData(Cycle(500, {{40, 0}, {100, 0}}));
    data->Load(player);
    // Both tiers are reached at 500 points, yet the actual one is the lowest still unclaimed.
    EXPECT_EQ(data->actualTier(), data->tiers().front());
    for (int index : {0, 1}) AllianceTasksData::ClaimTierLocally(index, data->allianceRecord().get(), *player);
    EXPECT_FALSE(data->actualTier());
    // The top tier does not depend on claims, so it is still there when no actual tier is left.
    EXPECT_EQ(data->topTier(), data->tiers().back());
}

TEST_F(AllianceTasksDataTest, CommandsChangeTheRecordsOnlyWithinAnAllianceAndWithinTheirLists) {
    auto player = New<PlayerAllianceTasksDataRaw>();
    player->tasks = {Task("winCampaign"), Task("killZombies", false, 0)};
    data->LoadAllianceData(Cycle(7, {{40, 10}}));
    data->Load(player);
    // Both records point at the very objects the model was loaded with, so what a command performs
    // can be read through either side.
    KelvoAllianceDataRaw alliance;
    alliance.tasks = data->allianceRecord();
    KelvoAlliancePlayerDataRaw member;
    member.tasksData = player;

    UpdateAllianceTaskCommand counted(data->visibleTasks()[0], 2);
    EXPECT_EQ(counted.postData.at("value"), "2");
    counted.Perform(alliance, member);
    EXPECT_EQ(player->tasks[0]->current(), 2);

    // Only the reward of type 23 counts, so the claim is worth 5 and not 105. Performing it adds
    // these 5 to the member's points and to the alliance's total, 7 + 5 = 12.
    ClaimAllianceTaskCommand claim(data->visibleTasks()[0]);
    EXPECT_EQ(claim.points, 5);
    claim.Perform(alliance, member);
    EXPECT_TRUE(player->tasks[0]->claimed());
    EXPECT_EQ(player->points, 5);
    EXPECT_EQ(alliance.tasks->totalPoints, 12);
    EXPECT_EQ(ClaimAllianceTaskCommand(data->visibleTasks()[1]).points, 0) << "a task without task points";

    // With the list empty, index 0 is its end and index 2 lies beyond it. Only the end may grow by
    // an entry, so no gap is ever filled up.
    player->tiers.clear();
    AllianceTasksData::ClaimTierLocally(2, alliance.tasks.get(), *player);
    EXPECT_TRUE(player->tiers.empty()) << "an index beyond the list's end";
    AllianceTasksData::ClaimTierLocally(0, alliance.tasks.get(), *player);
    ASSERT_EQ(player->tiers.size(), 1u);
    EXPECT_TRUE(player->tiers[0]->claimed) << "an index at the list's end appends a claimed entry";

    KelvoAllianceDataRaw noTasks;
    // The same claim a second time, so the unchanged 5 comes from the missing tasks record and not
    // from a command without points.
    claim.Perform(noTasks, member);
    EXPECT_EQ(player->points, 5) << "an alliance record without tasks changes nothing";
    AllianceTasksData::AddPointsLocally(3, nullptr, *player);
    EXPECT_EQ(player->points, 5);
    EXPECT_EQ(CountLines("Player is not in alliance"), 1u);
}

TEST_F(AllianceTasksDataTest, ALeftAllianceForgetsTheCycleAndItsTasksCountNoMore) {
    auto player = New<PlayerAllianceTasksDataRaw>();
    player->tasks = {Task("killZombies")};
    data->LoadAllianceData(Cycle(10, {{40, 10}}));
    data->Load(player);
    // One finished campaign mission with two kills, sent over the bus as the game would send it.
    // It is published before and after Clear to show that the task no longer listens.
    const auto mission = [this] {
        auto ended = New<MissionEndedEvent>();
        ended->mission = New<CampaignMission>(1, false);
        ended->kills = 2;
        events->Publish(ended);
    };
    mission();
    EXPECT_EQ(manager->increments, (std::vector<int32_t>{2}));
    data->Clear();
    mission();
    EXPECT_EQ(manager->increments, (std::vector<int32_t>{2})) << "the old cycle's task counts nothing more";
    EXPECT_TRUE(data->visibleTasks().empty());
    EXPECT_TRUE(data->tiers().empty());
    EXPECT_FALSE(data->allianceRecord());
    EXPECT_EQ(data->actualPlayerPoints(), 0);
}

}  // namespace AllianceTasksDataTests
