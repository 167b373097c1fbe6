/*
 * Drives alliance tasks through a local server: founding an alliance, counting and claiming tasks,
 * claiming tiers and moving the clock across days and cycles. Tests act through posted requests
 * and commands, then read the whole state back with Read, so they see what a client would be sent.
 * In the assertions a command answers 1 when accepted and 4000 when refused, and an accepted
 * command may still change nothing. Wallets and reward sheets are the exception: those are written
 * straight into the server's database.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "local/server/config/SheetStore.h"
#include "local/server/players/PlayerSections.h"

namespace AllianceTaskCommandTests {
using namespace Kelvo::Local;
using Engine::Json;
namespace Alliances = Kelvo::Alliances;

/// The tasks of an alliance founded by one player and joined by a second: the server deals, counts and pays.
class AllianceTaskCommandsTest : public LocalServerFixture {
protected:
    struct Player {
        std::string token;
        std::string id;
    };
    // What one player sees at one moment: the alliance's shared cycle and the player's own tasks.
    // It is a snapshot, so a test must call Read again after each command or clock change.
    struct Seen {
        Engine::Ref<Alliances::AllianceTasksDataRaw> cycle;
        Engine::Ref<Alliances::PlayerAllianceTasksDataRaw> own;
    };

    Player Join(const std::string& account) {
        Player player{SignIn(account), {}};
        player.id = Post("getplayerdata", {{"token", player.token}}).Find("playerData")->Find("playerId")->AsString();
        return player;
    }
    // Reads the whole wallet section, changes one currency and writes the section back, so the
    // other currencies keep their amounts. A player without a stored wallet starts from an empty
    // object.
    void SetWallet(const Player& player, const char* key, int64_t amount) {
        server->Operate([&](GameDatabase& database) {
            Json wallet = PlayerSections::Read(database, player.id, "wallet").value_or(Json::Object());
            wallet[key] = amount;
            PlayerSections::Write(database, player.id, "wallet", wallet);
        });
    }
    int64_t Wallet(const Player& player, const char* key) {
        const Json reply = Post("getplayerdata", {{"token", player.token}});
        const Json* value = reply.Find("playerData")->Find("wallet")->Find(key);
        // A currency that the wallet doesn't list counts as 0, so balances can be compared before
        // the first payment.
        return value ? value->AsInt() : 0;
    }
    std::string Found(const Player& leader) {
        // The wallet is set to exactly the 200 that the request offers as its price, whatever the
        // player held before.
        SetWallet(leader, "hard", 200);
        const Json reply = Post("createalliance", {{"token", leader.token},
                                                   {"hardPrice", "200"},
                                                   {"name", "Task Force"},
                                                   {"tag", "TASK"},
                                                   {"icon", "2"},
                                                   {"autoJoin", "True"},
                                                   {"autoJoinThreshold", "0"},
                                                   {"language", "en"}});
        return reply.Find("alliance")->Find("id")->AsString();
    }
    Seen Read(const Player& player) {
        const Json reply = Post("getallianceandplayerdata", {{"token", player.token}});
        const auto alliance =
            Engine::JsonSerializer::Read<Engine::Ref<Alliances::KelvoAllianceDataRaw>>(*reply.Find("alliance"));
        const auto record = Engine::JsonSerializer::Read<Engine::Ref<Alliances::KelvoAlliancePlayerDataRaw>>(
            *reply.Find("playerData")->Find("alliancePlayerData"));
        // The alliance may be null, which leaves the cycle null. The player's record is
        // dereferenced unchecked, so it has to be in the reply.
        return {alliance ? alliance->tasks : nullptr, record->tasksData};
    }
    int64_t Command(const Player& player, const std::string& command,
                    const std::vector<std::pair<std::string, std::string>>& fields) {
        // Each command gets a batch name not used before in the test, b1, b2 and so on, shared
        // across players. A repeated claim therefore reaches the server as a new command and not
        // as a resend of an old batch.
        return SendCommand(player.token, "b" + std::to_string(++m_Batches), command, Fields(fields));
    }
    /// Counts a task to its end and claims it.
    void Finish(const Player& player, int index) {
        // The target and kind come from the dealt task, so the helper works for any index already
        // dealt. at() throws for an index beyond the list, so index 4 needs a second day's deal
        // first. A failed ASSERT below leaves only this helper, and the calling test runs on.
        const auto task = Read(player).own->tasks.at(static_cast<size_t>(index));
        ASSERT_EQ(Command(player, "updatealliancetask",
                          {{"taskIndex", std::to_string(index)},
                           {"value", std::to_string(task->targetX())},
                           {"taskType", task->task}}),
                  1);
        ASSERT_EQ(Command(player, "claimalliancetask", {{"taskIndex", std::to_string(index)}}), 1);
    }

private:
    int m_Batches = 0;
};

TEST_F(AllianceTaskCommandsTest, ACycleDealsTiersAndTasksAndCountsOnlyWhatTheServerDealt) {
    const Player ann = Join("ann");
    EXPECT_EQ(Command(ann, "setalliancetasksshown", {}), 4000) << "a player in no alliance has no tasks";
    Found(ann);
    const Seen fresh = Read(ann);
    ASSERT_TRUE(fresh.cycle && fresh.own);
    EXPECT_EQ(fresh.cycle->totalPoints, 0);
    EXPECT_EQ(fresh.cycle->definition->tiers.size(), 5u);
    ASSERT_EQ(fresh.own->tasks.size(), 4u);
    EXPECT_EQ(fresh.own->tasks[0]->task, "killZombies");

    const auto count = [&](const std::string& value, const std::string& type) {
        return Command(ann, "updatealliancetask", {{"taskIndex", "0"}, {"value", value}, {"taskType", type}});
    };
    // The server accepts the command even though task 0 is of another kind, so the reply alone
    // can't show whether progress moved. The read that follows does.
    EXPECT_EQ(count("4", "winCampaign"), 1);
    EXPECT_EQ(Read(ann).own->tasks[0]->current(), 0) << "a count for a task of another kind changes nothing";
    EXPECT_EQ(count("4", "killZombies"), 1);
    EXPECT_EQ(count("3", "killZombies"), 1);
    EXPECT_EQ(Read(ann).own->tasks[0]->current(), 4) << "progress never goes back";
    EXPECT_EQ(Command(ann, "claimalliancetask", {{"taskIndex", "0"}}), 4000) << "an unfinished task";
    // Overshoots on purpose: 5000 against a target of 10 is accepted and stored as 10.
    EXPECT_EQ(count("5000", "killZombies"), 1);
    EXPECT_EQ(Read(ann).own->tasks[0]->current(), 10) << "no further than the target";

    const int64_t soft = Wallet(ann, "soft");
    EXPECT_EQ(Command(ann, "claimalliancetask", {{"taskIndex", "0"}}), 1);
    // The second claim is answered with 1 like the first, so a repeated claim is no error. Only
    // the balance and the points, still 300 and 5, show that it paid nothing.
    EXPECT_EQ(Command(ann, "claimalliancetask", {{"taskIndex", "0"}}), 1);
    EXPECT_EQ(Wallet(ann, "soft"), soft + 300) << "the dealt reward, once";
    const Seen claimed = Read(ann);
    EXPECT_TRUE(claimed.own->tasks[0]->claimed());
    EXPECT_EQ(claimed.own->points, 5);
    EXPECT_EQ(claimed.cycle->totalPoints, 5);
}

TEST_F(AllianceTaskCommandsTest, ATierPaysOnceWhenTheAllianceAndTheMemberBothReachIt) {
    const Player ann = Join("ann"), bob = Join("bob");
    const std::string alliance = Found(ann);
    ASSERT_EQ(Post("joinalliance", {{"token", bob.token}, {"allianceId", alliance}}).Find("id")->AsInt(), 1);
    const auto tier = [&](const Player& player, const std::string& number) {
        return Command(player, "claimalliancetasktier", {{"tierIndex", "0"}, {"tierNumber", number}});
    };
    // Ann's four first-day tasks bring 30 points and Bob's first brings 5, which makes 35. Ann's
    // own 30 already pass the 10 a member needs, so only the alliance's total holds her claim
    // back.
    for (int i = 0; i < 4; ++i) Finish(ann, i);
    Finish(bob, 0);
    EXPECT_EQ(Read(bob).cycle->totalPoints, 35) << "a member sees the other's points in the alliance's total";
    EXPECT_EQ(tier(ann, "5"), 4000) << "the alliance has 35 of the tier's 40";
    // Task index 4 exists only once the second day's tasks are dealt. It adds 15 points, taking
    // the total from 35 to 50.
    server->AddSeconds(24 * 60 * 60);
    Finish(ann, 4);
    EXPECT_EQ(Read(bob).cycle->totalPoints, 50);
    EXPECT_EQ(tier(bob, "5"), 4000) << "bob's own 5 points are below the tier's 10";
    // Both thresholds are met here, 50 of 40 and 45 of 10, so the mismatched number is the only
    // ground left for refusal. Index 0 goes with number 5.
    EXPECT_EQ(tier(ann, "4"), 4000) << "the tier's number must be its own";
    const int64_t tokens = Wallet(ann, "allianceTokens");
    EXPECT_EQ(tier(ann, "5"), 1);
    EXPECT_EQ(tier(ann, "5"), 1);
    EXPECT_EQ(Wallet(ann, "allianceTokens"), tokens + 20) << "the tier's reward set, once";
    // Ann has already claimed this tier, yet Bob can still claim it: claims are kept per member,
    // and only his own points were short.
    Finish(bob, 2);
    EXPECT_EQ(tier(bob, "5"), 1) << "once his own points reach the threshold";
    EXPECT_TRUE(Read(ann).own->tiers.at(0)->claimed);
}

TEST_F(AllianceTaskCommandsTest, ATierWhoseRewardsCannotBeGrantedStaysUnclaimed) {
    const Player ann = Join("ann");
    Found(ann);
    // Ann is alone here, so her points are also the alliance's: 30 on the first day and 15 on the
    // second give 45, past both the 40 and the 10. Any refusal below comes from the rewards.
    for (int i = 0; i < 4; ++i) Finish(ann, i);
    server->AddSeconds(24 * 60 * 60);
    Finish(ann, 4);
    const auto setRewards = [&](const char* rewards) {
        server->Operate([&](GameDatabase& database) {
            // The edit comes after the cycle was dealt, and the claims below still follow it, so
            // the reward set is looked up when the tier is claimed.
            SheetStore(database).EditCell("AllianceTasksRewardsSets", "rewards1", "rewards", rewards);
        });
    };
    // The payable reward stands first and the impossible one second. Paying entry by entry would
    // hand out the 20 tokens before failing, which the balance check would catch.
    setRewards(R"([{"type": 14, "amount": 20, "param": ""}, {"type": 3, "amount": 10, "param": "Nobody"}])");
    const auto tier = [&] { return Command(ann, "claimalliancetasktier", {{"tierIndex", "0"}, {"tierNumber", "5"}}); };
    const int64_t tokens = Wallet(ann, "allianceTokens");
    EXPECT_EQ(tier(), 4000) << "a hero the player lacks cannot be paid";
    EXPECT_EQ(Wallet(ann, "allianceTokens"), tokens) << "no part of the set is paid";
    const auto tiers = Read(ann).own->tiers;
    // Unclaimed can take three forms here: no tier entries at all, a null entry, or an entry whose
    // flag is false.
    EXPECT_TRUE(tiers.empty() || !tiers.front() || !tiers.front()->claimed) << "the tier can still be claimed";
    setRewards(R"([{"type": 14, "amount": 20, "param": ""}])");
    EXPECT_EQ(tier(), 1);
    EXPECT_EQ(Wallet(ann, "allianceTokens"), tokens + 20);
}

TEST_F(AllianceTaskCommandsTest, EachDayBringsMoreTasksAndTheEndOfACycleStartsTheNext) {
    const Player ann = Join("ann");
    Found(ann);
    Finish(ann, 0);
    server->AddSeconds(24 * 60 * 60);
    const Seen nextDay = Read(ann);
    // The second day adds four tasks to the first four and keeps their indexes, so the claimed
    // task is still at 0.
    ASSERT_EQ(nextDay.own->tasks.size(), 8u);
    EXPECT_TRUE(nextDay.own->tasks[0]->claimed()) << "the first day's tasks stay";
    // Together with the day before, the clock now stands eight days after the founding. Points,
    // claims and the task list start afresh under a new taskId.
    server->AddSeconds(7 * 24 * 60 * 60);
    const Seen next = Read(ann);
    EXPECT_EQ(next.cycle->totalPoints, 0);
    EXPECT_EQ(next.own->points, 0);
    ASSERT_EQ(next.own->tasks.size(), 4u);
    EXPECT_FALSE(next.own->tasks[0]->claimed());
    EXPECT_NE(next.own->taskId, nextDay.own->taskId);
}

TEST_F(AllianceTaskCommandsTest, AClockSetBackBeforeTheCycleStartsDealsTheFirstDaysTasks) {
    const Player ann = Join("ann");
    Found(ann);
    server->AddSeconds(8 * 24 * 60 * 60);
    const Seen next = Read(ann);
    // Eight days forward and six back leave the clock two days after the founding, earlier than
    // the start of the cycle just read. The server must keep that cycle, as the equal taskId
    // shows, and not count a negative day into the deal.
    server->AddSeconds(-6 * 24 * 60 * 60);
    const Seen back = Read(ann);
    ASSERT_TRUE(back.own);
    // An empty list would pass the loop below without checking anything, so it is ruled out first.
    ASSERT_FALSE(back.own->tasks.empty());
    for (const auto& task : back.own->tasks) EXPECT_FALSE(task->task.empty()) << "a task of a kind the deal knows";
    EXPECT_EQ(back.own->taskId, next.own->taskId);
}

}  // namespace AllianceTaskCommandTests
