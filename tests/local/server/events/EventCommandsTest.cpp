/*
 * Follows one player's solo events through the server: points are added under a rule, tiers and
 * the rank band are claimed, and the player data is read again to see what was stored and paid.
 * The fixture finds a running event in the server's own calendar, so the tests take amounts and
 * rewards from that event and do not fix them. Times after the event's end are reached by moving
 * the server's clock, which has to happen after the event was looked up. One test calls EventRules
 * directly to look at a grant that fails half way.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "game/model/rewards/RewardSetRolls.h"
#include "local/server/LocalServerFixture.h"
#include "local/server/config/SheetStore.h"
#include "local/server/events/EventRules.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

class EventCommandsTest : public LocalServerFixture {
protected:
    // Turns on the control requests, through which the tests move the clock.
    void Configure(GameServerSettings& settings) override { settings.control = true; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    Json Reply() { return Post("getplayerdata", {{"token", token}}); }
    /// The first solo event of the primary cycle that runs now with at least a minute left.
    Json Running(bool solo = true) {
        const Json reply = Reply();
        // The real time, which matches the server's only before a test moves the clock, so each
        // test looks up its event first.
        const int64_t now = std::time(nullptr);
        // Refers into the reply above, which has to live as long as the search. The event found is
        // returned as a copy.
        const Json& events = *reply.Find("eventCycles")->Find("primaryCycle")->Find("events");
        for (size_t i = 0; i < events.size(); ++i)
            if (const Json& event = events[i]; event.Find("solo")->AsBool() == solo &&
                                               event.Find("startTimestamp")->AsInt() < now &&
                                               event.Find("endTimestamp")->AsInt() > now + 60)
                return event;
        ADD_FAILURE() << "no running event";
        return Json::Object();
    }
    int64_t Send(const std::string& command, const std::vector<std::pair<std::string, std::string>>& fields) {
        return SendCommand(token, "b" + std::to_string(++batches), command, Fields(fields));
    }
    // Points are passed as text so that a test can also send something that is no number.
    int64_t AddPoints(const std::string& eventId, const std::string& ruleId, const std::string& points) {
        return Send("addeventpoints", {{"eventId", eventId}, {"points", points}, {"ruleId", ruleId}});
    }
    int64_t Points(const std::string& eventId) {
        const Json reply = Reply();
        const Json* entry = reply.Find("playerData")->Find("events")->Find("regularEvents")->Find(eventId);
        return entry ? entry->Find("p")->AsInt() : 0;
    }
    int64_t Soft() { return Reply().Find("playerData")->Find("wallet")->Find("soft")->AsInt(); }
    // Returns the rule's id and, through the pointer, the points it gives for one deed. Amounts
    // sent under the rule have to be multiples of that number.
    static std::string FirstRule(const Json& event, int64_t* points) {
        const Json& rule = (*event.Find("rules"))[0];
        *points = rule.Find("points")->AsInt();
        return rule.Find("id")->AsString();
    }

    std::string token;
    int batches = 0;
};

TEST_F(EventCommandsTest, PointsCountOnlyAsMultiplesOfARuleOfARunningSoloEvent) {
    const Json event = Running();
    const std::string id = event.Find("id")->AsString();
    int64_t each = 0;
    const std::string rule = FirstRule(event, &each);
    EXPECT_EQ(AddPoints(id, rule, std::to_string(each * 3)), ResultCode::Success);
    EXPECT_EQ(Points(id), each * 3);

    struct Case {
        const char* why;
        std::string eventId, ruleId, points;
    };
    // Asks for a running alliance event, so that the case below fails on the kind of the event and
    // not on its time.
    const std::string alliance = Running(false).Find("id")->AsString();
    std::vector<Case> cases{
        Case{"not positive", id, rule, std::to_string(-each)},
        Case{"no rule of the event", id, "gold", std::to_string(each)},
        Case{"no such event", "p1-s0", rule, std::to_string(each)},
        Case{"an alliance event", alliance, "zombieHunt", "10"},
        Case{"no number", id, rule, "lots"},
    };
    // The day's first rule may count a point a deed, of which every number is a multiple.
    if (each > 1) cases.push_back(Case{"no multiple", id, rule, std::to_string(each * 3 + 1)});
    // Each case differs from the accepted command in what its label names, and the points read
    // afterwards are still those of the first command.
    for (const Case& refused : cases)
        EXPECT_EQ(AddPoints(refused.eventId, refused.ruleId, refused.points), ResultCode::BadRequest) << refused.why;
    EXPECT_EQ(Points(id), each * 3);
}

TEST_F(EventCommandsTest, AReachedTierPaysItsRewardsOnceAndAnUnreachedOneNothing) {
    const Json event = Running();
    const std::string id = event.Find("id")->AsString();
    int64_t each = 0;
    const std::string rule = FirstRule(event, &each);
    const Json& lowest = (*event.Find("tiers"))[0];
    const int64_t needed = lowest.Find("points")->AsInt();
    const int64_t reward = (*lowest.Find("rewards"))[0].Find("amount")->AsInt();
    // Taken before the claims, as the check at the end is on the difference.
    const int64_t soft = Soft();

    // No points have been added yet, so even the lowest tier is refused.
    EXPECT_EQ(Send("claimeventtier", {{"eventId", id}, {"eventTierId", "0"}}), ResultCode::BadRequest);
    // Rounds the tier's points up to a multiple of the rule. With 25 needed and 10 a deed, (25 +
    // 9) / 10 = 3 deeds, or 30 points; 25 itself would be refused.
    ASSERT_EQ(AddPoints(id, rule, std::to_string(((needed + each - 1) / each) * each)), ResultCode::Success);
    EXPECT_EQ(Send("claimeventtier", {{"eventId", id}, {"eventTierId", "1"}}), ResultCode::BadRequest) << "not yet";
    EXPECT_EQ(Send("claimeventtier", {{"eventId", id}, {"eventTierId", "0"}}), ResultCode::Success);
    EXPECT_EQ(Send("claimeventtier", {{"eventId", id}, {"eventTierId", "0"}}), ResultCode::Success) << "again";
    EXPECT_EQ(Send("claimeventtier", {{"eventId", id}, {"eventTierId", "9"}}), ResultCode::BadRequest);
    // Two successful claims and one reward: the second claim found the tier marked as paid.
    EXPECT_EQ(Soft(), soft + reward);
    const Json entry = *Reply().Find("playerData")->Find("events")->Find("regularEvents")->Find(id);
    // The mark is kept in the player's entry of the event, under the number of the tier.
    EXPECT_TRUE(entry.Find("cT")->Find("0")->AsBool());
}

TEST_F(EventCommandsTest, AReachedTierPaysFromTheEventsStartUntilItsExpiryButNotAfter) {
    const Json event = Running();
    const std::string id = event.Find("id")->AsString();
    int64_t each = 0;
    const std::string rule = FirstRule(event, &each);
    // The second tier's points reach the first tier too. One is claimed after the end, and the
    // other is kept for the time after the expiry.
    const int64_t needed = (*event.Find("tiers"))[1].Find("points")->AsInt();
    ASSERT_EQ(AddPoints(id, rule, std::to_string(((needed + each - 1) / each) * each)), ResultCode::Success);
    // Expiring an hour after its end, well inside its cycle.
    {
        // The block closes this database before the clock moves and the next command is sent.
        GameDatabase database(file);
        SheetStore(database).EditCell("RegularEventsConfig", "EventsExpiration", "Value", "1");
    }
    // One minute past the end, inside the single hour that the edited cell allows.
    const int64_t toEnd = event.Find("endTimestamp")->AsInt() - std::time(nullptr) + 60;
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", std::to_string(toEnd)}}).status, 200);
    EXPECT_EQ(Send("claimeventtier", {{"eventId", id}, {"eventTierId", "0"}}), ResultCode::Success) << "ended";
    // Now 3660 s past the end, 60 more than the hour. The tier was reached and never claimed, so
    // only the expiry can refuse it.
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "3600"}}).status, 200);
    const int64_t soft = Soft();
    EXPECT_EQ(Send("claimeventtier", {{"eventId", id}, {"eventTierId", "1"}}), ResultCode::BadRequest) << "expired";
    EXPECT_EQ(Soft(), soft);
}

TEST_F(EventCommandsTest, AGrantThatCannotCreditEveryRewardStoresNeitherTheClaimNorAnyReward) {
    const Json event = Running();
    const std::string id = event.Find("id")->AsString();
    const std::string playerId = Reply().Find("playerData")->Find("playerId")->AsString();
    const int64_t soft = Soft();
    GameDatabase database(file);
    EndpointCall call{*server, database, {}, playerId, server->now()};
    RegularEvents::EventsDataRaw events;
    // The claim is marked in memory only. Grant is what stores it, together with the rewards.
    EventRules::EntryOf(events, id).claimedTiers[0] = true;
    // The first reward can be credited and the second names a hero that does not exist, so the
    // grant fails with part of it already worked out.
    const std::vector<Engine::Ref<DatabaseReward>> rewards{
        RewardSetRolls::Record(RewardType::Soft, 500),
        RewardSetRolls::Record(RewardType::HeroExperience, 10, "noSuchHero")};
    EXPECT_EQ(EventRules::Grant(call, events, rewards), ResultCode::BadRequest);
    EXPECT_EQ(Soft(), soft) << "the soft currency was not kept";
    const Json* entry = Reply().Find("playerData")->Find("events")->Find("regularEvents")->Find(id);
    EXPECT_TRUE(!entry || !entry->Find("cT") || !entry->Find("cT")->Find("0")) << "nor the claim";
    // The same claim with the soft currency alone goes through, which shows that the unknown hero
    // was the cause of the refusal.
    EXPECT_EQ(EventRules::Grant(call, events, {rewards.front()}), ResultCode::Success);
    EXPECT_EQ(Soft(), soft + 500);
}

TEST_F(EventCommandsTest, TheBoardRanksThePlayerAmongGrowingRivalsAndTheEndPaysTheServersBandOnce) {
    const Json event = Running();
    const std::string id = event.Find("id")->AsString();
    int64_t each = 0;
    const std::string rule = FirstRule(event, &each);
    const auto board = [&] { return Post("geteventleaderboard", {{"token", token}, {"eventId", id}}); };
    const Json before = board();
    ASSERT_EQ(before.Find("id")->AsInt(), 1) << before.Dump();
    EXPECT_EQ(before.Find("position")->AsInt(), 0) << "no points yet";
    EXPECT_GT(before.Find("leaderboard")->size(), 0u);
    // Gives the score of the first rival row, which is the best one since the board lists the
    // highest first. The 0 is spelled as int64_t because both returns of the lambda need the same
    // type.
    const auto bestRival = [](const Json& reply) {
        const Json& rows = *reply.Find("leaderboard");
        for (size_t i = 0; i < rows.size(); ++i)
            if (const Json& row = rows[i]; row.Find("id")->AsString().rfind("rival-", 0) == 0)
                return row.Find("s")->AsInt();
        return int64_t{0};
    };

    // Enough deeds to pass the rivals, so the position is known to be 1 whichever event is
    // running.
    ASSERT_EQ(AddPoints(id, rule, std::to_string(each * 100000)), ResultCode::Success);
    const Json first = board();
    EXPECT_EQ(first.Find("position")->AsInt(), 1);
    // The top row is no rival, so it is the player's own.
    EXPECT_EQ((*first.Find("leaderboard"))[0].Find("id")->AsString().rfind("rival-", 0), std::string::npos);
    EXPECT_EQ(Send("claimeventrank", {{"eventId", id}, {"rankId", "5"}}), ResultCode::BadRequest) << "still running";

    const int64_t now = std::time(nullptr);
    // Lands one hour after the end. The scores read there are the rivals' final ones.
    const int64_t toEnd = event.Find("endTimestamp")->AsInt() - now + 3600;
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", std::to_string(toEnd)}}).status, 200);
    const Json ended = board();
    EXPECT_GT(bestRival(ended), bestRival(before)) << "the rivals scored on until the end";
    // Another hour later the best rival has the same score, so the growth stops at the event's end
    // and not at the time of the request.
    ASSERT_EQ(PostRaw("/control/clock", {{"seconds", "3600"}}).status, 200);
    EXPECT_EQ(bestRival(board()), bestRival(ended)) << "and not after it";
    const auto hard = [&] { return Reply().Find("playerData")->Find("wallet")->Find("hard")->AsInt(); };
    const int64_t gold = hard();
    const Json& band = (*event.Find("rankDefinitions"))[0];
    // The player is first but names rank 5, and is paid the band of the first place: the posted
    // rank does not decide the reward.
    EXPECT_EQ(Send("claimeventrank", {{"eventId", id}, {"rankId", "5"}}), ResultCode::Success);
    EXPECT_EQ(Send("claimeventrank", {{"eventId", id}, {"rankId", "0"}}), ResultCode::Success) << "again";
    // Both claims succeeded, and the hard currency rose by one band's reward.
    EXPECT_EQ(hard(), gold + (*band.Find("rewards"))[0].Find("amount")->AsInt()) << "the first place's band, once";
}

}  // namespace
}  // namespace Kelvo::Local
