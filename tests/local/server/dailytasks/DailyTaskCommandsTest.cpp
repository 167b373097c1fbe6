/*
 * Checks how daily tasks are dealt, counted and claimed through buffered commands, above all
 * around midnight. Reading the player data after the day has changed is what deals the new tasks,
 * so the tests call it on purpose where the order of deal and claim matters. The server keeps the
 * deal before the current one, and late commands are settled against it. Two things decide what a
 * command does: its batch id, under which a resent batch is not applied again, and the task's
 * place, type and, if given, day. Balances and counts are read from the player data before and
 * after.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"

namespace DailyTaskCommandTests {
using namespace Kelvo::Local;
using Engine::Json;

class DailyTaskCommandsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    // Copies the section out of the reply, which is gone once the statement ends. The request also
    // has a side effect: the first one after midnight deals the new day.
    Json PlayerData() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    // A negative index means the main task, which is stored beside the list and not in it;
    // commands name it "-1" as well. The reference points into data and lives no longer than it.
    static const Json& Task(const Json& data, int index) {
        const Json& tasks = *data.Find("dailyTasks");
        return index < 0 ? *tasks.Find("main") : (*tasks.Find("tasks"))[static_cast<size_t>(index)];
    }
    /// The place of the first task of a type in the day's list.
    static int IndexOf(const Json& data, const std::string& type) {
        const Json& tasks = *data.Find("dailyTasks")->Find("tasks");
        for (size_t i = 0; i < tasks.size(); ++i)
            if (tasks[i].Find("type")->AsString() == type) return static_cast<int>(i);
        // None of that type in the list. Task takes the same number for the main task.
        return -1;
    }
    // Sends an amount to add, not a new total, and uses a new batch id each time so that equal
    // updates both count. No day is named.
    int64_t Update(const std::string& id, const std::string& type, const std::string& value) {
        return SendCommand(token, "u" + std::to_string(++batches), "updatedailytask",
                           Fields({{"taskId", id}, {"taskType", type}, {"value", value}}));
    }
    // The batch id is the caller's choice: repeating it resends the same batch, and a new one
    // makes a second claim.
    int64_t Claim(const std::string& id, const std::string& type, const std::string& bufferId) {
        return SendCommand(token, bufferId, "claimdailytask", Fields({{"taskId", id}, {"taskType", type}}));
    }
    static int64_t Soft(const Json& data) { return data.Find("wallet")->Find("soft")->AsInt(); }
    static int64_t Hard(const Json& data) { return data.Find("wallet")->Find("hard")->AsInt(); }
    static std::string Day(const Json& data) { return std::to_string(data.Find("dailyTasks")->Find("day")->AsInt()); }
    // The form that names its day, which lets the server tell a late command from one for today. A
    // claim has no value, so an empty one is left out.
    static std::pair<std::string, Json> Command(const std::string& name, const std::string& id, const std::string& type,
                                                const std::string& day, const std::string& value = "") {
        std::vector<std::pair<std::string, std::string>> fields{{"taskId", id}, {"taskType", type}, {"day", day}};
        if (!value.empty()) fields.emplace_back("value", value);
        return {name, Fields(fields)};
    }
    /// Sends the commands in one batch, as the client does after a quiet moment; gives the batch's result code.
    int64_t SendBatch(const std::string& bufferId, std::vector<std::pair<std::string, Json>> commands) {
        // The commands share one result, found in the reply under the batch's own id.
        const Json reply = Post("processbuffer", {{"token", token}, {"buffer0", Batch(bufferId, std::move(commands))}});
        return reply.Find("bfs")->Find(bufferId)->Find("id")->AsInt();
    }

    std::string token;
    int batches = 0;
};

TEST_F(DailyTaskCommandsTest, TheDayIsDealtWithAMainTaskAndChainedLoginWindows) {
    const Json data = PlayerData();
    EXPECT_EQ(Task(data, -1).Find("type")->AsString(), "main");
    const Json& tasks = *data.Find("dailyTasks")->Find("tasks");
    ASSERT_GE(tasks.size(), 3u);
    const int login = IndexOf(data, "login");
    ASSERT_GE(login, 0);
    // The second window follows the first one, which comes earlier in the list.
    EXPECT_EQ(Task(data, login + 1).Find("type")->AsString(), "login");
    // "prev" holds the place in the list of the window that comes before, so the second window
    // must point at the first.
    EXPECT_EQ(Task(data, login + 1).Find("prev")->AsInt(), login);
    EXPECT_GT(Task(data, login + 1).Find("tx")->AsInt(), Task(data, login).Find("tx")->AsInt());
    EXPECT_GE(IndexOf(data, "winCampaign"), 0);
}

TEST_F(DailyTaskCommandsTest, AClaimCreditsTheDealtRewardsOnceAndOnlyForADoneTaskOfToday) {
    const Json data = PlayerData();
    const int wins = IndexOf(data, "winCampaign");
    const std::string id = std::to_string(wins);
    const int64_t target = Task(data, wins).Find("tx")->AsInt();
    const int64_t reward = (*Task(data, wins).Find("rewards"))[0].Find("amount")->AsInt();
    const int64_t soft = Soft(data);

    // A refused claim leaves the task open; the claim further down uses another batch id and
    // succeeds.
    EXPECT_EQ(Claim(id, "winCampaign", "early"), ResultCode::BadRequest) << "not done yet";
    EXPECT_EQ(Update(id, "winCampaign", "-3"), ResultCode::BadRequest);
    // A count for a task of another type at that place is one of another day: nothing changes.
    EXPECT_EQ(Update(id, "openCrates", "5"), ResultCode::Success);
    EXPECT_EQ(Task(PlayerData(), wins).Find("val")->AsInt(), 0);
    EXPECT_EQ(Update(id, "winCampaign", "1"), ResultCode::Success);
    // Values add up: 1 and then target give 1 + target, so the count is not cut off at the target.
    EXPECT_EQ(Update(id, "winCampaign", std::to_string(target)), ResultCode::Success);
    EXPECT_EQ(Task(PlayerData(), wins).Find("val")->AsInt(), 1 + target);

    EXPECT_EQ(Claim(id, "winCampaign", "claim"), ResultCode::Success);
    EXPECT_EQ(Claim(id, "winCampaign", "claim"), ResultCode::Success) << "a batch sent again";
    // A new batch id gets past the check for resent batches, so here it is the task's claimed mark
    // that prevents a second payment. The answer is still a success, and the balance below shows
    // one reward only.
    EXPECT_EQ(Claim(id, "winCampaign", "claim again"), ResultCode::Success) << "a second claim";
    const Json after = PlayerData();
    EXPECT_TRUE(Task(after, wins).Find("claimed")->AsBool());
    EXPECT_EQ(Soft(after), soft + reward);
}

TEST_F(DailyTaskCommandsTest, TheMainTaskCountsUnderMinusOneAndTheNextDayDealsFreshTasks) {
    const Json data = PlayerData();
    const int64_t target = Task(data, -1).Find("tx")->AsInt();
    // One update of the full target completes the main task in a single step.
    EXPECT_EQ(Update("-1", "main", std::to_string(target)), ResultCode::Success);
    EXPECT_EQ(Claim("-1", "main", "main"), ResultCode::Success);
    EXPECT_TRUE(Task(PlayerData(), -1).Find("claimed")->AsBool());
    // The same day keeps the tasks; the next one deals new ones.
    server->AddSeconds(60);
    EXPECT_TRUE(Task(PlayerData(), -1).Find("claimed")->AsBool());
    // A full day later the next read deals new tasks, so the claimed mark and the count must both
    // start afresh.
    server->AddSeconds(24 * 60 * 60);
    const Json next = PlayerData();
    EXPECT_FALSE(Task(next, -1).Find("claimed")->AsBool());
    EXPECT_EQ(Task(next, -1).Find("val")->AsInt(), 0);
    // Yesterday's main task, claimed already, grants nothing and leaves today's open.
    EXPECT_EQ(Claim("-1", "main", "yesterday"), ResultCode::Success);
    EXPECT_FALSE(Task(PlayerData(), -1).Find("claimed")->AsBool());
}

TEST_F(DailyTaskCommandsTest, AClaimWhoseRewardsCannotAllBeGrantedGrantsNoneAndStaysUnclaimed) {
    const Json data = PlayerData();
    const int wins = IndexOf(data, "winCampaign");
    const std::string id = std::to_string(wins);
    const std::string playerId = data.Find("playerId")->AsString();
    // Rewrites the stored task in place, leaving its place, type and target as they were dealt, so
    // that the update and claim below still match it.
    server->Operate([&](GameDatabase& database) {
        Json tasks = *PlayerSections::Read(database, playerId, "dailyTasks");
        Json& task = tasks["tasks"][static_cast<size_t>(wins)];
        // The order matters: the soft currency could be granted and comes first, the hero "Nobody"
        // cannot and comes second. Granting one by one would pay 70 before failing.
        task["rewards"] = Json::Parse(
            R"([{"type": "Soft", "amount": 70, "param": ""}, {"type": "HeroExperience", "amount": 5, "param": "Nobody"}])");
        PlayerSections::Write(database, playerId, "dailyTasks", tasks);
    });
    const int64_t target = Task(data, wins).Find("tx")->AsInt();
    ASSERT_EQ(Update(id, "winCampaign", std::to_string(target)), ResultCode::Success);
    EXPECT_EQ(Claim(id, "winCampaign", "first"), ResultCode::BadRequest);
    // Another batch id, so the claim is judged anew and is refused again.
    EXPECT_EQ(Claim(id, "winCampaign", "second"), ResultCode::BadRequest) << "a retry answers the same";
    const Json after = PlayerData();
    EXPECT_FALSE(Task(after, wins).Find("claimed")->AsBool());
    EXPECT_EQ(Soft(after), Soft(data)) << "the soft currency was not granted alone";
}

TEST_F(DailyTaskCommandsTest, AClaimMadeBeforeMidnightThatArrivesAfterTheNewDealIsPaidOnceFromTheDayBefore) {
    const Json data = PlayerData();
    const int wins = IndexOf(data, "winCampaign");
    const std::string id = std::to_string(wins);
    const int64_t target = Task(data, wins).Find("tx")->AsInt();
    const int64_t reward = (*Task(data, wins).Find("rewards"))[0].Find("amount")->AsInt();
    ASSERT_EQ(Update(id, "winCampaign", std::to_string(target)), ResultCode::Success);
    // The day changes and another request deals the new day before the claim's batch gets there.
    server->AddSeconds(24 * 60 * 60);
    // This read deals the new day and gives the balance that the late claim is measured from.
    const int64_t soft = Soft(PlayerData());

    EXPECT_EQ(Claim(id, "winCampaign", "late"), ResultCode::Success) << "the task the player saw done";
    EXPECT_EQ(Claim(id, "winCampaign", "late again"), ResultCode::Success) << "a second claim pays nothing";
    // The place exists in yesterday's list, but its task is of another type, and both have to
    // match.
    EXPECT_EQ(Claim(id, "login", "other"), ResultCode::BadRequest) << "only the task at that place and of that type";
    Json today = PlayerData();
    EXPECT_EQ(Soft(today), soft + reward);
    EXPECT_FALSE(Task(today, wins).Find("claimed")->AsBool()) << "today's task stays open";

    // Today's own task is claimed as ever once done.
    ASSERT_EQ(Update(id, "winCampaign", std::to_string(target)), ResultCode::Success);
    EXPECT_EQ(Claim(id, "winCampaign", "today"), ResultCode::Success);
    EXPECT_EQ(Soft(PlayerData()), soft + 2 * reward);
}

TEST_F(DailyTaskCommandsTest, ABatchMadeBeforeMidnightAndSentAfterItCountsAndPaysTheTasksThePlayerSaw) {
    const Json data = PlayerData();
    const std::string yesterday = Day(data);
    const int wins = IndexOf(data, "winCampaign");
    const std::string id = std::to_string(wins);
    const int64_t target = Task(data, wins).Find("tx")->AsInt();
    const int64_t reward = (*Task(data, wins).Find("rewards"))[0].Find("amount")->AsInt();
    const int64_t mainTarget = Task(data, -1).Find("tx")->AsInt();
    // One short of the target, so the task is finished by the late batch alone: with a target of
    // 5, 4 are counted in time and the last 1 after midnight.
    const std::string mainLeft = std::to_string(mainTarget - 1);
    ASSERT_EQ(SendBatch("in time", {Command("updatedailytask", "-1", "main", yesterday, mainLeft)}),
              ResultCode::Success);

    // The last win of the day, its claim, the main task's count and its claim wait in one batch past midnight,
    // and another request deals the new day first.
    server->AddSeconds(24 * 60 * 60);
    const Json dealt = PlayerData();
    // Without a new deal the commands below would simply be on time and the test would prove
    // nothing.
    ASSERT_NE(Day(dealt), yesterday);
    const int64_t soft = Soft(dealt);
    const int64_t hard = Hard(dealt);
    // Within the batch each count comes before its claim, since the claim is granted only if the
    // task is done by then. Both updates and both claims name yesterday.
    const auto late = [&](const std::string& bufferId) {
        return SendBatch(bufferId, {Command("updatedailytask", id, "winCampaign", yesterday, std::to_string(target)),
                                    Command("claimdailytask", id, "winCampaign", yesterday),
                                    Command("updatedailytask", "-1", "main", yesterday, "1"),
                                    Command("claimdailytask", "-1", "main", yesterday)});
    };
    EXPECT_EQ(late("late"), ResultCode::Success);
    // A new batch id with the same content, so its counts and claims are handled again, yet the
    // balances below show each reward once.
    EXPECT_EQ(late("late, made again"), ResultCode::Success) << "a second claim pays nothing";
    const Json today = PlayerData();
    EXPECT_EQ(Soft(today), soft + reward);
    EXPECT_EQ(Hard(today), hard + 20) << "the main task's gold";
    // Yesterday's late counts must not leak into the tasks at the same places today.
    EXPECT_EQ(Task(today, wins).Find("val")->AsInt(), 0) << "today's task earned nothing";
    EXPECT_EQ(Task(today, -1).Find("val")->AsInt(), 0);
    EXPECT_FALSE(Task(today, -1).Find("claimed")->AsBool());

    // A command naming today counts on today's tasks; one naming a day that is neither changes nothing.
    EXPECT_EQ(SendBatch("today", {Command("updatedailytask", id, "winCampaign", Day(today), "1")}),
              ResultCode::Success);
    // For a day that is neither today's nor the one before, a count is accepted and ignored while
    // a claim is refused.
    EXPECT_EQ(SendBatch("long ago", {Command("updatedailytask", id, "winCampaign", "7", "1")}), ResultCode::Success);
    EXPECT_EQ(SendBatch("claim long ago", {Command("claimdailytask", "-1", "main", "7")}), ResultCode::BadRequest);
    // The 1 comes from the batch that named today; the one for day 7 added nothing.
    EXPECT_EQ(Task(PlayerData(), wins).Find("val")->AsInt(), 1);
}

TEST_F(DailyTaskCommandsTest, ATaskDoneTwoDealsAgoIsNoLongerPaid) {
    const Json data = PlayerData();
    const std::string id = std::to_string(IndexOf(data, "upgradeItem"));
    ASSERT_EQ(Update(id, "upgradeItem", "99"), ResultCode::Success);
    for (int day = 0; day < 2; ++day) {
        // The read inside the loop is needed: it deals each day in turn, so the finished task is
        // pushed out by the second deal. Moving the clock by two days and reading once would make
        // one deal only.
        server->AddSeconds(24 * 60 * 60);
        PlayerData();
    }
    EXPECT_EQ(Claim(id, "upgradeItem", "two days on"), ResultCode::BadRequest);
}

}  // namespace DailyTaskCommandTests
