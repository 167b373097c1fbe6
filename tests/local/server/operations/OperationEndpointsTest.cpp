/*
 * Drives a player's operation packs through a local server: objectives are counted and claimed by
 * batched commands, then the operation's main reward and its bonus are claimed by request, which
 * moves the pack on to the next operation. Most checks concern claims that are sent twice or
 * arrive late. A repeat answers as a success without paying again, while a timed pack refuses new
 * progress made after its end. The tests jump the server's clock to pass that end and edit the
 * stored packs where the sheets do not offer the case.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"

namespace OperationEndpointsTests {
using namespace Kelvo::Local;
using Engine::Json;

/// One player's operation packs: objectives counted and claimed by commands, operations claimed by request.
class OperationEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    Json PlayerData() { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
    // The result refers into the given data, so a caller who keeps it must keep the data too, or
    // copy the operation as FinishObjectives does.
    static const Json& Operation(const Json& data, const std::string& pack) {
        return *data.Find("operationPacks")->Find("operationPacks")->Find(pack)->Find("op");
    }
    static int64_t Wallet(const Json& data, const char* currency) {
        return data.Find("wallet")->Find(currency)->AsInt();
    }
    // Serves both counting and claiming: the value is sent with a count and left out when empty,
    // as for a claim. The index counts from 0, the operation's number from 1.
    int64_t Objective(const std::string& command, const std::string& pack, int op, size_t index,
                      const std::string& value = "") {
        std::vector<std::pair<std::string, std::string>> fields{
            {"objectiveIndex", std::to_string(index)}, {"operationId", std::to_string(op)}, {"packId", pack}};
        if (!value.empty()) fields.emplace_back("value", value);
        return SendCommand(token, "b" + std::to_string(++batches), command, Fields(fields));
    }
    Json ClaimOperation(const std::string& pack, int op, bool bonus) {
        return Post("claimoperation", {{"token", token},
                                       {"packId", pack},
                                       {"operationId", std::to_string(op)},
                                       {"isBonus", bonus ? "True" : "False"}});
    }
    /// Counts every objective of the pack's active operation to its target and claims it.
    void FinishObjectives(const std::string& pack) {
        // Copied, because the player's data here is a temporary. One snapshot serves the whole
        // loop, since claiming objectives does not move the pack on; that takes ClaimOperation.
        const Json op = Operation(PlayerData(), pack);
        const int number = static_cast<int>(op.Find("i")->AsInt());
        const Json& objectives = *op.Find("o");
        for (size_t i = 0; i < objectives.size(); ++i) {
            const auto target = std::to_string(objectives[i].Find("x")->AsInt());
            // The value is the total reached and not an increase, so sending the target once
            // completes the objective. A failed assertion leaves this helper but not the test that
            // called it.
            ASSERT_EQ(Objective("updateobjective", pack, number, i, target), ResultCode::Success);
            ASSERT_EQ(Objective("claimobjective", pack, number, i), ResultCode::Success);
        }
    }

    std::string token;
    int batches = 0;
};

TEST_F(OperationEndpointsTest, APlayerStartsWithPacksOnTheirFirstOperationTheRookiePackTimed) {
    const Json data = PlayerData();
    const Json& packs = *data.Find("operationPacks")->Find("operationPacks");
    ASSERT_TRUE(packs.Find("RookiePack") && packs.Find("CampaignPack") && packs.Find("ProgressionPack"));
    EXPECT_GT(packs.Find("RookiePack")->Find("et")->AsInt(), packs.Find("RookiePack")->Find("st")->AsInt());
    // An end of 0 means that the pack has none, while the Rookie pack's end lies after its start.
    EXPECT_EQ(packs.Find("CampaignPack")->Find("et")->AsInt(), 0);
    const Json& op = Operation(data, "RookiePack");
    EXPECT_EQ(op.Find("i")->AsInt(), 1);
    ASSERT_EQ(op.Find("o")->size(), 3u);
    EXPECT_EQ((*op.Find("o"))[0].Find("id")->AsString(), "unlockHeroes") << "objectives carry the kinds' own ids";
}

TEST_F(OperationEndpointsTest, AnObjectiveCountsItsTotalUpToItsTargetAndPaysOnceWhenReached) {
    const int64_t soft = Wallet(PlayerData(), "soft");
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 1), ResultCode::BadRequest) << "not reached";
    EXPECT_EQ(Objective("updateobjective", "RookiePack", 1, 1, "1"), ResultCode::Success);
    // A lower total is accepted and ignored, so counts that arrive out of order do no harm. The
    // check below still finds 1.
    EXPECT_EQ(Objective("updateobjective", "RookiePack", 1, 1, "0"), ResultCode::Success) << "never lowered";
    EXPECT_EQ((*Operation(PlayerData(), "RookiePack").Find("o"))[1].Find("val")->AsInt(), 1);
    EXPECT_EQ(Objective("updateobjective", "RookiePack", 1, 1, "99"), ResultCode::Success);
    const Json objective = (*Operation(PlayerData(), "RookiePack").Find("o"))[1];
    EXPECT_EQ(objective.Find("val")->AsInt(), objective.Find("x")->AsInt()) << "not past the target";
    // Read from the player's own record and not written as a number, so the test holds when the
    // sheets change the amount.
    const int64_t reward = (*objective.Find("r"))[0].Find("amount")->AsInt();
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 1), ResultCode::Success);
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 1), ResultCode::Success) << "again";
    // The pack is still on operation 1, so a claim for operation 2 names one that has not begun.
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 2, 1), ResultCode::BadRequest) << "an operation not active";
    EXPECT_EQ(Wallet(PlayerData(), "soft"), soft + reward);
}

TEST_F(OperationEndpointsTest, AnOperationPaysItsRewardsThenItsBonusOnceAndAnswersWhatComesNext) {
    EXPECT_EQ(ClaimOperation("RookiePack", 1, false).Find("id")->AsInt(), ResultCode::BadRequest)
        << "objectives not claimed";
    FinishObjectives("RookiePack");
    // Kept in a variable because "op" refers into it. It also fixes the rewards as they stood
    // before the claims.
    const Json before = PlayerData();
    const Json& op = Operation(before, "RookiePack");
    const int64_t soft = Wallet(before, "soft");
    const int64_t gold = Wallet(before, "hard");

    const Json main = ClaimOperation("RookiePack", 1, false);
    ASSERT_EQ(main.Find("id")->AsInt(), ResultCode::Success);
    EXPECT_EQ(main.Find("operation")->Find("i")->AsInt(), 1) << "the same operation, in its bonus phase";
    EXPECT_TRUE(main.Find("operation")->Find("c")->AsBool());
    // The main claim sent again succeeds, and the soft check below counts its reward just once.
    EXPECT_EQ(ClaimOperation("RookiePack", 1, false).Find("id")->AsInt(), ResultCode::Success) << "sent again";
    EXPECT_EQ(Wallet(PlayerData(), "soft"), soft + (*op.Find("r"))[0].Find("amount")->AsInt());

    const Json bonus = ClaimOperation("RookiePack", 1, true);
    ASSERT_EQ(bonus.Find("id")->AsInt(), ResultCode::Success);
    // The bonus is the step that ends operation 1, so the answer already carries operation 2.
    EXPECT_EQ(bonus.Find("operation")->Find("i")->AsInt(), 2);
    // The repeat still names operation 1 although the pack is on 2. It must neither fail nor claim
    // anything of operation 2.
    EXPECT_EQ(ClaimOperation("RookiePack", 1, true).Find("operation")->Find("i")->AsInt(), 2) << "sent again";
    EXPECT_EQ(Wallet(PlayerData(), "hard"), gold + (*op.Find("bR"))[0].Find("amount")->AsInt());
    EXPECT_EQ(Operation(PlayerData(), "RookiePack").Find("i")->AsInt(), 2) << "kept after a restart";
}

TEST_F(OperationEndpointsTest, TheLastOperationAnswersNoneAndAnEndedPackIsRefused) {
    for (int op = 1; op <= 5; ++op) {
        FinishObjectives("CampaignPack");
        const Json main = ClaimOperation("CampaignPack", op, false);
        ASSERT_EQ(main.Find("id")->AsInt(), ResultCode::Success) << op;
        // Some operations have no bonus, and their main claim moves the pack on at once. If the
        // active operation is then not marked as claimed, there is nothing more to claim in this
        // round. The last operation always goes on to its bonus.
        if (op < 5 && !Operation(PlayerData(), "CampaignPack").Find("c")->AsBool()) continue;
        const Json bonus = ClaimOperation("CampaignPack", op, true);
        ASSERT_EQ(bonus.Find("id")->AsInt(), ResultCode::Success) << op;
        if (op == 5) EXPECT_FALSE(bonus.Find("operation")) << "none after the last";
    }
    // With nothing to follow, the pack stays on its fifth operation.
    EXPECT_EQ(Operation(PlayerData(), "CampaignPack").Find("i")->AsInt(), 5);

    // All objectives are claimed in time, so the refusal below is due to the pack's end and not to
    // missing progress.
    FinishObjectives("RookiePack");
    server->AddSeconds(15 * 24 * 60 * 60);
    EXPECT_EQ(ClaimOperation("RookiePack", 1, false).Find("id")->AsInt(), ResultCode::BadRequest);
}

TEST_F(OperationEndpointsTest, AnEndedPackCountsAndPaysNothingNewButAnswersAClaimSentAgainAsBefore) {
    // Leaves the three objectives in different states before the end: the first claimed, the
    // second reached but unclaimed, the third not counted at all.
    ASSERT_EQ(Objective("updateobjective", "RookiePack", 1, 0, "99"), ResultCode::Success);
    ASSERT_EQ(Objective("claimobjective", "RookiePack", 1, 0), ResultCode::Success);
    ASSERT_EQ(Objective("updateobjective", "RookiePack", 1, 1, "99"), ResultCode::Success);
    FinishObjectives("CampaignPack");
    ASSERT_EQ(ClaimOperation("CampaignPack", 1, false).Find("id")->AsInt(), ResultCode::Success);
    // The Rookie pack runs for two weeks.
    server->AddSeconds(15 * 24 * 60 * 60);
    // Read after the jump, so the check below covers just what the late commands do.
    const int64_t soft = Wallet(PlayerData(), "soft");
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 0), ResultCode::Success) << "claimed before the end";
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 1), ResultCode::BadRequest) << "reached, not claimed";
    EXPECT_EQ(Objective("updateobjective", "RookiePack", 1, 2, "99"), ResultCode::BadRequest);
    EXPECT_EQ((*Operation(PlayerData(), "RookiePack").Find("o"))[2].Find("val")->AsInt(), 0);
    EXPECT_EQ(Wallet(PlayerData(), "soft"), soft);
    // A pack without an end answers a claim sent again with the operation it moved on to.
    const Json again = ClaimOperation("CampaignPack", 1, false);
    EXPECT_EQ(again.Find("id")->AsInt(), ResultCode::Success);
    // Compared with the pack's current operation instead of a fixed number, as the answer depends
    // on whether operation 1 had a bonus.
    EXPECT_EQ(again.Find("operation")->Find("i")->AsInt(), Operation(PlayerData(), "CampaignPack").Find("i")->AsInt());
}

TEST_F(OperationEndpointsTest, AnOperationClaimSentAgainAfterThePacksEndAnswersAsTheFirstDid) {
    FinishObjectives("RookiePack");
    const Json first = ClaimOperation("RookiePack", 1, false);
    ASSERT_EQ(first.Find("id")->AsInt(), ResultCode::Success);
    server->AddSeconds(15 * 24 * 60 * 60);
    const Json again = ClaimOperation("RookiePack", 1, false);
    EXPECT_EQ(again.Find("id")->AsInt(), ResultCode::Success);
    // The dumps compare the whole operation, so the repeat must match the first answer in every
    // field.
    EXPECT_EQ(again.Find("operation")->Dump(), first.Find("operation")->Dump());
    EXPECT_EQ(ClaimOperation("RookiePack", 1, true).Find("id")->AsInt(), ResultCode::BadRequest)
        << "the bonus was never paid";
}

TEST_F(OperationEndpointsTest, AnObjectiveWhoseRewardCannotBeGrantedStaysUnclaimed) {
    const std::string playerId = PlayerData().Find("playerId")->AsString();
    ASSERT_EQ(Objective("updateobjective", "RookiePack", 1, 1, "99"), ResultCode::Success);
    server->Operate([&](GameDatabase& database) {
        Json packs = *PlayerSections::Read(database, playerId, "operationPacks");
        // The objective is already counted to its target, so the impossible reward is the one
        // reason left to refuse its claim.
        packs["operationPacks"]["RookiePack"]["op"]["o"][size_t{1}]["r"] =
            Json::Parse(R"([{"type": "HeroExperience", "amount": 5, "param": "Nobody"}])");
        PlayerSections::Write(database, playerId, "operationPacks", packs);
    });
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 1), ResultCode::BadRequest);
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 1), ResultCode::BadRequest) << "a retry answers the same";
    EXPECT_FALSE((*Operation(PlayerData(), "RookiePack").Find("o"))[1].Find("c")->AsBool());
}

TEST_F(OperationEndpointsTest, AnyKindTheGameCountsIsDealtFromTheSheets) {
    for (int op = 1; op <= 3; ++op) {
        FinishObjectives("CampaignPack");
        ASSERT_EQ(ClaimOperation("CampaignPack", op, false).Find("id")->AsInt(), ResultCode::Success);
        // The pack is still on the same operation after the main claim, so its bonus has to be
        // claimed before the next one starts.
        if (Operation(PlayerData(), "CampaignPack").Find("i")->AsInt() == op)
            ASSERT_EQ(ClaimOperation("CampaignPack", op, true).Find("id")->AsInt(), ResultCode::Success);
    }
    // Three operations are done, so this is the fourth, whose last objective is of the kind the
    // test looks for.
    const Json data = PlayerData();
    const Json& objectives = *Operation(data, "CampaignPack").Find("o");
    ASSERT_EQ(objectives.size(), 4u);
    EXPECT_EQ(objectives[3].Find("id")->AsString(), "openCrates");
    EXPECT_EQ(objectives[3].Find("x")->AsInt(), 4);
}

TEST_F(OperationEndpointsTest, CountsAndClaimsSentBeforeATimedPacksEndArePaidWhenTheyArriveJustAfterIt) {
    const Json start = PlayerData();
    const int64_t end = start.Find("operationPacks")->Find("operationPacks")->Find("RookiePack")->Find("et")->AsInt();
    // The objectives' counts and claims, buffered a moment before the end, ride with the operation's claim, which
    // reaches the server an hour after it.
    std::vector<std::pair<std::string, Json>> commands;
    const Json& objectives = *Operation(start, "RookiePack").Find("o");
    for (size_t i = 0; i < objectives.size(); ++i) {
        const std::vector<std::pair<std::string, std::string>> place{
            {"objectiveIndex", std::to_string(i)}, {"operationId", "1"}, {"packId", "RookiePack"}};
        // A copy, so that the claim below is sent without a value.
        auto counted = place;
        counted.emplace_back("value", std::to_string(objectives[i].Find("x")->AsInt()));
        // The count goes before the claim in the batch; the other way round, the claim would find
        // the objective not yet reached.
        commands.emplace_back("updateobjective", Fields(counted));
        commands.emplace_back("claimobjective", Fields(place));
    }
    // Lands exactly one hour past the end wherever the clock stands: with 10 hours left it moves
    // on by 11.
    server->AddSeconds(end - server->now() + 60 * 60);
    const Json claim = Post("claimoperation", {{"token", token},
                                               {"packId", "RookiePack"},
                                               {"operationId", "1"},
                                               {"isBonus", "False"},
                                               {"buffer0", Batch("late", commands)}});
    // The reply lists the results of its buffered batches by batch id, apart from the result of
    // the claim itself.
    EXPECT_EQ(claim.Find("bfs")->Find("late")->Find("id")->AsInt(), ResultCode::Success);
    EXPECT_EQ(claim.Find("id")->AsInt(), ResultCode::Success);
    EXPECT_TRUE(Operation(PlayerData(), "RookiePack").Find("c")->AsBool()) << "paid, now in its bonus";
    // A day after the end nothing new is taken.
    server->AddSeconds(24 * 60 * 60);
    // This one succeeds because it repeats a claim already paid; the bonus was never claimed, so
    // it counts as new and is refused.
    EXPECT_EQ(ClaimOperation("RookiePack", 1, false).Find("id")->AsInt(), ResultCode::Success) << "sent again";
    EXPECT_EQ(ClaimOperation("RookiePack", 1, true).Find("id")->AsInt(), ResultCode::BadRequest);
}

TEST_F(OperationEndpointsTest, ACommandMadeAfterATimedPacksEndIsRefusedWhateverTheDevicesClockSays) {
    const Json start = PlayerData();
    const int64_t end = start.Find("operationPacks")->Find("operationPacks")->Find("RookiePack")->Find("et")->AsInt();
    const auto target = std::to_string((*Operation(start, "RookiePack").Find("o"))[0].Find("x")->AsInt());
    // The device came back an hour after the end and its batches were all delivered with its first request: a
    // count or claim that arrives later was made after the end, however early the device's own clock dates it.
    server->AddSeconds(end - server->now() + 60 * 60);
    // The reply is not used; the request itself matters, as the device's first contact after the
    // end. The test before this makes no such contact before its late batch, and there the counts
    // are still taken.
    PlayerData();
    EXPECT_EQ(Objective("updateobjective", "RookiePack", 1, 0, target), ResultCode::BadRequest);
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 0), ResultCode::BadRequest);
    EXPECT_EQ((*Operation(PlayerData(), "RookiePack").Find("o"))[0].Find("val")->AsInt(), 0);
    // Refused as well, since the late commands left the objectives unclaimed.
    EXPECT_EQ(ClaimOperation("RookiePack", 1, false).Find("id")->AsInt(), ResultCode::BadRequest);
}

TEST_F(OperationEndpointsTest, ARunOfDaysInARowThatAMissedDayBrokeCountsFromOneAgain) {
    const std::string playerId = PlayerData().Find("playerId")->AsString();
    server->Operate([&](GameDatabase& database) {
        Json packs = *PlayerSections::Read(database, playerId, "operationPacks");
        // Turns the second objective into a run of days with a target of 5, so that neither 3 nor
        // 1 completes it.
        Json& objective = packs["operationPacks"]["RookiePack"]["op"]["o"][size_t{1}];
        objective["id"] = "loginConsecutive";
        objective["x"] = 5;
        PlayerSections::Write(database, playerId, "operationPacks", packs);
    });
    ASSERT_EQ(Objective("updateobjective", "RookiePack", 1, 1, "3"), ResultCode::Success);
    // For other kinds a lower total is ignored, as an earlier test shows with 1 and then 0. For
    // this kind the 1 replaces the 3, because a broken run starts again.
    ASSERT_EQ(Objective("updateobjective", "RookiePack", 1, 1, "1"), ResultCode::Success);
    EXPECT_EQ((*Operation(PlayerData(), "RookiePack").Find("o"))[1].Find("val")->AsInt(), 1)
        << "the next load shows the broken run, not the old count";
    // The count is 1 of 5, so there is nothing to pay yet.
    EXPECT_EQ(Objective("claimobjective", "RookiePack", 1, 1), ResultCode::BadRequest);
}

}  // namespace OperationEndpointsTests
