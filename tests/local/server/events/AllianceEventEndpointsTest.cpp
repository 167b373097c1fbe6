/*
 * Plays an alliance event through from scoring to its end over the server's own requests. SetUp
 * founds an alliance with ann and bea, leaves cal outside, and picks the alliance event that is
 * running; the tests then add points, claim tiers and finally move the server's clock past the end
 * to claim the rank band. What they compare is the alliance's shared total, the member's own entry
 * and the wallet, since a claim can succeed without paying again.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "local/server/LocalServerFixture.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// Two members of one alliance and a player outside it, over real HTTP: the server keeps the alliance's total of
/// an alliance event, and decides who shares its tiers and its end band.
class AllianceEventEndpointsTest : public LocalServerFixture {
protected:
    // Each player counts their own batches, so no command of theirs is taken for a retry of an
    // earlier one.
    struct Player {
        std::string token;
        std::string id;
        int batches = 0;
    };
    // The control requests have to be on for the test that moves the clock through /control/clock.
    void Configure(GameServerSettings& settings) override { settings.control = true; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        ann = Join("ann");
        bea = Join("bea");
        cal = Join("cal");
        // Founding the alliance costs 200 hard currency. The wallet is read first and only its
        // hard currency is set, so the rest of it survives the write.
        server->Operate([&](GameDatabase& database) {
            Json wallet = PlayerSections::Read(database, ann.id, "wallet").value_or(Json::Object());
            wallet["hard"] = 1000;
            PlayerSections::Write(database, ann.id, "wallet", wallet);
        });
        const Json created = Post("createalliance", {{"token", ann.token},
                                                     {"hardPrice", "200"},
                                                     {"name", "Two Shores"},
                                                     {"tag", "TWOS"},
                                                     {"icon", "2"},
                                                     {"autoJoin", "True"},
                                                     {"autoJoinThreshold", "0"},
                                                     {"language", "en"}});
        alliance = created.Find("alliance")->Find("id")->AsString();
        // The alliance was founded with autoJoin and a threshold of 0, so bea is a member at once,
        // without anyone's approval.
        ASSERT_EQ(Post("joinalliance", {{"token", bea.token}, {"allianceId", alliance}}).Find("id")->AsInt(), 1);
        // Looked up after ann has joined the server, as the event comes from her player data.
        event = Running();
        eventId = event.Find("id")->AsString();
    }
    // The id is fetched separately because the sign-in yields only the token. It is the key of the
    // member's points in the alliance's entry.
    Player Join(const std::string& account) {
        Player player{SignIn(account), {}};
        player.id = Post("getplayerdata", {{"token", player.token}}).Find("playerData")->Find("playerId")->AsString();
        return player;
    }
    Json Reply(const Player& player) { return Post("getplayerdata", {{"token", player.token}}); }
    /// The alliance event of the primary cycle that runs now.
    Json Running() {
        const Json reply = Reply(ann);
        // The test's own clock, which agrees with the server's only until a test moves that one.
        // The event is therefore picked in SetUp and kept.
        const int64_t now = std::time(nullptr);
        const Json& events = *reply.Find("eventCycles")->Find("primaryCycle")->Find("events");
        // More than a minute has to be left, so that the event does not end in the middle of a
        // test. The match is returned as a copy, as the reply ends with this method.
        for (size_t i = 0; i < events.size(); ++i)
            if (const Json& found = events[i]; !found.Find("solo")->AsBool() &&
                                               found.Find("startTimestamp")->AsInt() < now &&
                                               found.Find("endTimestamp")->AsInt() > now + 60)
                return found;
        ADD_FAILURE() << "no running alliance event";
        return Json::Object();
    }
    int64_t Send(Player& player, const std::string& command,
                 const std::vector<std::pair<std::string, std::string>>& fields) {
        return SendCommand(player.token, "b" + std::to_string(++player.batches), command, Fields(fields));
    }
    // Under the default rule one point is a valid amount, so the tests can come as near to a limit
    // as they like.
    int64_t AddPoints(Player& player, int64_t points, const std::string& ruleId = "zombieHunt") {
        return Send(player, "addallianceeventpoints",
                    {{"eventId", eventId}, {"points", std::to_string(points)}, {"ruleId", ruleId}});
    }
    int64_t Claim(Player& player, const std::string& tierId) {
        return Send(player, "claimallianceeventtier", {{"eventId", eventId}, {"eventTierId", tierId}});
    }
    /// The event's entry of the alliance record a member's reply carries.
    Json AllianceEntry(const Player& player) {
        const Json reply = Reply(player);
        // The alliance part has to be in the reply, so this is for members only. An event without
        // points yet gives an empty object.
        const Json* entry = reply.Find("alliance")->Find("eventsData")->Find("allianceEvents")->Find(eventId);
        return entry ? *entry : Json::Object();
    }
    // The member's own score, stored with the player and apart from the alliance's total. It reads
    // as 0 when the player has no entry.
    int64_t OwnPoints(const Player& player) {
        const Json reply = Reply(player);
        const Json* entry = reply.Find("playerData")->Find("events")->Find("regularEvents")->Find(eventId);
        return entry ? entry->Find("p")->AsInt() : 0;
    }
    int64_t Soft(const Player& player) {
        return Reply(player).Find("playerData")->Find("wallet")->Find("soft")->AsInt();
    }
    // The points a member needs of their own to share in the tiers, however high the alliance's
    // total is.
    int64_t Threshold() const { return event.Find("eventsPointThreshold")->AsInt(); }
    int64_t TierPoints(size_t tier) const { return (*event.Find("tiers"))[tier].Find("points")->AsInt(); }

    Player ann, bea, cal;
    std::string alliance, eventId;
    Json event;
};

TEST_F(AllianceEventEndpointsTest, MembersPointsAddUpInTheirOwnAllianceOnlyAsARuleOfTheEventAllows) {
    EXPECT_TRUE(Reply(ann).Find("alliance")->Find("eventsData")->Find("allianceEvents")) << "always carried";
    EXPECT_EQ(AddPoints(ann, 30), ResultCode::Success);
    EXPECT_EQ(AddPoints(bea, 12), ResultCode::Success);
    // Read through bea's reply although ann scored too: 30 + 12 = 42 shows that both added to one
    // shared entry.
    const Json entry = AllianceEntry(bea);
    EXPECT_EQ(entry.Find("pointsTotal")->AsInt(), 42);
    EXPECT_EQ(entry.Find("playerEventPoints")->Find(ann.id)->AsInt(), 30);
    EXPECT_EQ(OwnPoints(ann), 30);
    EXPECT_EQ(OwnPoints(bea), 12);

    struct Case {
        const char* why;
        std::string eventId, ruleId, points;
    };
    // Each case breaks one condition and keeps the others valid, so that the refusal has a single
    // cause.
    for (const Case& refused : {
             Case{"no multiple of the rule", eventId, "campaignStar", "15"},
             Case{"not positive", eventId, "zombieHunt", "-5"},
             Case{"no rule of the event", eventId, "bucks", "10"},
             Case{"no such event", "p1-a0", "zombieHunt", "10"},
         })
        EXPECT_EQ(Send(ann, "addallianceeventpoints",
                       {{"eventId", refused.eventId}, {"points", refused.points}, {"ruleId", refused.ruleId}}),
                  ResultCode::BadRequest)
            << refused.why;
    EXPECT_EQ(AddPoints(cal, 10), ResultCode::BadRequest) << "outside an alliance";
    // Still 30 + 12: none of the refused commands changed the total.
    EXPECT_EQ(AllianceEntry(ann).Find("pointsTotal")->AsInt(), 42);
}

TEST_F(AllianceEventEndpointsTest, ATierPaysOnceOnTheAlliancesTotalAndOnlyAMemberPastTheThresholdShares) {
    const int64_t lowest = TierPoints(0);
    // The claims below depend on this: ann's lowest - 1 points are then at least the threshold, so
    // her first claim can fail only on the alliance's total.
    ASSERT_GT(lowest, Threshold());
    ASSERT_EQ(AddPoints(ann, lowest - 1), ResultCode::Success);
    EXPECT_EQ(Claim(ann, "0"), ResultCode::BadRequest) << "the alliance is one point short";
    // Brings the total to lowest - 1 + 1, exactly the tier's points, which is enough to reach it.
    ASSERT_EQ(AddPoints(bea, 1), ResultCode::Success);
    const int64_t soft = Soft(ann);
    EXPECT_EQ(Claim(ann, "0"), ResultCode::Success);
    // A repeated claim is answered with success but pays nothing, as the wallet check below shows
    // with a single reward.
    EXPECT_EQ(Claim(ann, "0"), ResultCode::Success) << "again";
    EXPECT_EQ(Soft(ann), soft + (*(*event.Find("tiers"))[0].Find("rewards"))[0].Find("amount")->AsInt());
    const int64_t beaSoft = Soft(bea);
    // The tier is reached, but bea has given one point herself, so she is refused and her wallet
    // stays as it was.
    EXPECT_EQ(Claim(bea, "0"), ResultCode::BadRequest) << "below the threshold";
    EXPECT_EQ(Soft(bea), beaSoft);
}

TEST_F(AllianceEventEndpointsTest, ALeaverWhoComesBackScoresAgainButIsNotPaidATierTwice) {
    // Ann reaches the tier alone, so bea's leaving and coming back cannot take the total below it.
    ASSERT_EQ(AddPoints(ann, TierPoints(0)), ResultCode::Success);
    ASSERT_EQ(AddPoints(bea, Threshold()), ResultCode::Success);
    ASSERT_EQ(Claim(bea, "0"), ResultCode::Success);
    const int64_t soft = Soft(bea);
    ASSERT_EQ(Post("leavealliance", {{"token", bea.token}, {"allianceId", alliance}}).Find("id")->AsInt(), 1);
    EXPECT_EQ(OwnPoints(bea), 0) << "the leaver starts the alliance's events again";
    ASSERT_EQ(Post("joinalliance", {{"token", bea.token}, {"allianceId", alliance}}).Find("id")->AsInt(), 1);
    // Back at the threshold, bea meets each condition of the tier again. The payment made before
    // she left is all that stops a second one.
    ASSERT_EQ(AddPoints(bea, Threshold()), ResultCode::Success);
    EXPECT_EQ(Claim(bea, "0"), ResultCode::Success);
    EXPECT_EQ(Soft(bea), soft) << "the tier was paid before the leave";
}

TEST_F(AllianceEventEndpointsTest, TheBoardRanksTheAllianceAndTheEndPaysItsBandOnceWhileALeaverStartsAgain) {
    // Far more than the rivals' scores, so that the first place is certain.
    ASSERT_EQ(AddPoints(ann, 1000000), ResultCode::Success);
    // The form names an alliance other than the player's own. Ann's and bea's comes back in first
    // place all the same, and cal, who has none, gets position 0.
    const auto board = [&](Player& player) {
        return Post("getallianceeventleaderboard",
                    {{"token", player.token}, {"eventId", eventId}, {"allianceId", "al0000000000000000"}});
    };
    const Json first = board(bea);
    ASSERT_EQ(first.Find("id")->AsInt(), 1) << first.Dump();
    EXPECT_EQ(first.Find("currentAlliancePosition")->AsInt(), 1) << "the roster's alliance, not the form's";
    EXPECT_EQ((*first.Find("alliances"))[0].Find("n")->AsString(), "Two Shores");
    EXPECT_GT(first.Find("size")->AsInt(), 1) << "rival alliances";
    EXPECT_EQ(board(cal).Find("currentAlliancePosition")->AsInt(), 0);
    EXPECT_EQ(Send(ann, "claimallianceeventrank", {{"eventId", eventId}, {"rankId", "0"}}), ResultCode::BadRequest)
        << "still running";

    // The time left until the end plus one hour, so the event is over when the clock has moved.
    const int64_t toEnd = event.Find("endTimestamp")->AsInt() - std::time(nullptr) + 3600;
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", std::to_string(toEnd)}}).status, 200);
    const auto hard = [&] { return Reply(ann).Find("playerData")->Find("wallet")->Find("hard")->AsInt(); };
    const int64_t gold = hard();
    const Json& band = (*event.Find("rankDefinitions"))[0];
    // The claim names rank 5 but pays the band of the first place: the server works out the rank
    // itself. The second claim, with the right rank, succeeds without paying more.
    EXPECT_EQ(Send(ann, "claimallianceeventrank", {{"eventId", eventId}, {"rankId", "5"}}), ResultCode::Success);
    EXPECT_EQ(Send(ann, "claimallianceeventrank", {{"eventId", eventId}, {"rankId", "0"}}), ResultCode::Success);
    EXPECT_EQ(hard(), gold + (*band.Find("rewards"))[0].Find("amount")->AsInt()) << "the first place's band, once";
    EXPECT_EQ(Send(bea, "claimallianceeventrank", {{"eventId", eventId}, {"rankId", "0"}}), ResultCode::BadRequest)
        << "no contribution";

    // Leaving after the event has ended clears the member's own entry just as it does while the
    // event runs.
    ASSERT_EQ(Post("leavealliance", {{"token", ann.token}, {"allianceId", alliance}}).Find("id")->AsInt(), 1);
    EXPECT_EQ(OwnPoints(ann), 0) << "the leaver's own entry is gone";
}

}  // namespace
}  // namespace Kelvo::Local
