/*
 * Drives the relay hub directly, without sockets or waiting. Connections that merely record what
 * they are sent take the players' places, messages are handed to the hub as text, and the clock it
 * reads is a number the tests move. Two seated players exchange frames, drop and come back, and
 * report results; the hub's verdict on the match follows from those reports and from seats given
 * up. Limits set on the hub decide when an absent player's seat is lost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "local/server/relay/RelayHub.h"
#include "local/server/socket/SocketConnection.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// A socket that keeps what the relay sent it.
class HeldConnection : public SocketConnection {
public:
    void Send(std::string text) override { sent.push_back(Json::Parse(text)); }
    // Notes the delay and delivers at once, so a test can check both without waiting.
    void SendLater(std::string text, int milliseconds) override {
        delays.push_back(milliseconds);
        Send(std::move(text));
    }
    void Close() override { closed = true; }
    // Nothing to read: the tests hand incoming messages to the hub themselves.
    void Run(std::function<void(const std::string&)>) override {}

    std::string LastOp() const { return sent.empty() ? "" : sent.back().Find("op")->AsString(); }

    std::vector<Json> sent;
    std::vector<int> delays;
    bool closed = false;
};

class RelayHubTest : public ::testing::Test {
protected:
    // Returns the connection whether the hub opened or refused it; the caller finds out from the
    // last message.
    std::shared_ptr<HeldConnection> Connect(const std::string& player, const std::string& open) {
        auto connection = std::make_shared<HeldConnection>();
        hub.Receive(connection, player, open);
        return connection;
    }
    /// Ann hosts, Bea joins.
    void Seat() {
        ann = Connect("ann", R"({"op":"open","room":"r","region":"eu","host":true})");
        bea = Connect("bea", R"({"op":"open","room":"r","region":"eu","host":false})");
    }

    // Stands before the hub, so that it has its value before the hub can ask for the time. The
    // clock function reads it on each call, and moving it moves the hub's time.
    double now = 100;
    RelayHub hub{[this] { return now; }};
    std::shared_ptr<HeldConnection> ann, bea;
};

TEST_F(RelayHubTest, MessagesGoToTheNamedSeatsUnderTheSeatTheRelayKnowsTheSenderBy) {
    Seat();
    ASSERT_EQ(bea->LastOp(), "opened");
    EXPECT_EQ(bea->sent.back().Find("client")->AsInt(), 1);
    EXPECT_EQ(ann->LastOp(), "joined");
    // Bea's seat is 1, yet she claims 0 as the sender and names herself and an empty seat 7 among
    // the receivers.
    hub.Receive(bea, "bea", R"({"op":"send","to":[0,1,7],"from":0,"data":"AQI="})");
    ASSERT_EQ(ann->LastOp(), "data");
    EXPECT_EQ(ann->sent.back().Find("from")->AsInt(), 1) << "a sender cannot pass for the host";
    EXPECT_EQ(bea->LastOp(), "opened") << "nothing back to the sender, nothing to a seat that is not there";

    hub.DelayFrames(250);
    // Swallows one frame: the first message below is lost and the same message sent again arrives,
    // with the delay.
    hub.LoseFrames(1);
    hub.Receive(ann, "ann", R"({"op":"send","to":[1],"data":"AA=="})");
    EXPECT_EQ(bea->LastOp(), "opened") << "the lost one";
    hub.Receive(ann, "ann", R"({"op":"send","to":[1],"data":"AA=="})");
    EXPECT_EQ(bea->LastOp(), "data");
    EXPECT_EQ(bea->delays.back(), 250);

    // The room was opened at 100, so 103.5 on the hub's clock is 3.5 in the room.
    now += 3.5;
    hub.Receive(bea, "bea", R"({"op":"time"})");
    EXPECT_DOUBLE_EQ(bea->sent.back().Find("now")->AsFloat(), 3.5) << "the room's clock starts when it opens";
}

TEST_F(RelayHubTest, RefusalsNameWhatWasWrong) {
    Seat();
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"op":"open","room":"r","region":"eu","host":true})", "the room exists"},
        {R"({"op":"open","room":"r","region":"eu","host":false})", "the room is full"},
        {R"({"op":"open","room":"r","region":"mars","host":true})", "no such region"},
        {R"({"op":"open","room":"q","region":"us","host":false})", "no such room"},
        {R"({"op":"open","room":"r","region":"eu","client":1})", "the seat is not kept for the player"},
        {R"({"op":"send","to":[0],"data":""})", "open a room first"},
        {R"([1,2])", "a relay message is a JSON object"},
    };
    for (const auto& [message, reason] : cases) {
        auto eve = Connect("eve", message);
        ASSERT_EQ(eve->LastOp(), "refused") << message;
        EXPECT_EQ(eve->sent.back().Find("reason")->AsString(), reason) << message;
    }
    // Room s still has a seat free, unlike r, so the refusal can only come from the account.
    Connect("cid", R"({"op":"open","room":"s","region":"eu","host":true})");
    auto again = Connect("cid", R"({"op":"open","room":"s","region":"eu","host":false})");
    ASSERT_EQ(again->LastOp(), "refused") << "a second socket of the host's own account";
    EXPECT_EQ(again->sent.back().Find("reason")->AsString(), "the player hosts the room");
}

TEST_F(RelayHubTest, ADroppedSeatIsKeptForItsPlayerUntilTheTimeRunsOutThenTheOtherWins) {
    Seat();
    hub.SetSeatKeeping(20);
    hub.Dropped(bea);
    EXPECT_EQ(ann->LastOp(), "away");
    now += 19;
    auto back = Connect("bea", R"({"op":"open","room":"r","region":"eu","client":1})");
    ASSERT_EQ(back->LastOp(), "opened");
    EXPECT_EQ(ann->LastOp(), "back");
    EXPECT_TRUE(hub.InMatch("bea"));

    hub.Dropped(back);
    // 21 seconds exceed the 20 kept, where the 19 above did not. The hub acts on it with the next
    // message it receives, so ann's request for the time brings "left" first; her list is cleared
    // to make that the front entry.
    now += 21;
    ann->sent.clear();
    hub.Receive(ann, "ann", R"({"op":"time"})");
    EXPECT_EQ(ann->sent.front().Find("op")->AsString(), "left") << "given up at the next word of anybody";
    EXPECT_FALSE(hub.InMatch("ann")) << "a room that a seat left holds no match any more";
    auto late = Connect("bea", R"({"op":"open","room":"r","region":"eu","client":1})");
    EXPECT_EQ(late->LastOp(), "refused");
    hub.Receive(ann, "ann", R"({"op":"result","won":true})");
    EXPECT_EQ(hub.Verdict("ann"), true) << "the seat given up lost";
    EXPECT_EQ(hub.Verdict("bea"), false);
    EXPECT_EQ(hub.Verdict("cid"), std::nullopt);
}

// The games of both players charge every absence of a player against one budget; the relay gives the seat up by
// the same rule, so that the player who stayed is judged the winner.
TEST_F(RelayHubTest, ASeatIsGivenUpWhenItsAbsencesSpendTheBudgetTheGamesCount) {
    struct Case {
        std::vector<double> absences;
        const char* why;
    };
    // The budget is three drops and 20 seconds. The second case spends only 3 seconds and loses
    // the seat by its count alone.
    const std::vector<Case> cases{
        {{12, 9}, "two absences of 21 s in all spend 20 s"},
        {{1, 1, 1, 0}, "the fourth drop of three allowed forfeits at once"},
    };
    for (const Case& each : cases) {
        // Without this the room of the case before would still exist and the host's open would be
        // refused.
        hub.Clear();
        Seat();
        hub.SetReconnectBudget({3, 20});
        // Each return is a new connection, and the drop has to be reported for the one in use.
        auto seat = bea;
        for (size_t i = 0; i < each.absences.size(); ++i) {
            hub.Dropped(seat);
            now += each.absences[i];
            if (i + 1 == each.absences.size()) break;
            seat = Connect("bea", R"({"op":"open","room":"r","region":"eu","client":1})");
            ASSERT_EQ(seat->LastOp(), "opened") << each.why << ", absence " << i;
        }
        hub.Receive(ann, "ann", R"({"op":"result","won":true})");
        EXPECT_EQ(hub.Verdict("ann"), true) << each.why;
        EXPECT_EQ(Connect("bea", R"({"op":"open","room":"r","region":"eu","client":1})")->LastOp(), "refused")
            << each.why;
    }
}

TEST_F(RelayHubTest, TheVerdictNeedsAWinToldAndALossToldOrGivenUp) {
    struct Case {
        const char* ann;
        const char* bea;
        bool annWins;
        bool beaWins;
    };
    const std::vector<Case> cases{
        {"true", "false", true, false},   {"false", "true", false, true},
        {"true", "true", false, false},   // both claim the win: neither is paid one
        {"true", nullptr, false, false},  // the other has not told yet
        {"false", "false", false, false},
    };
    for (const Case& each : cases) {
        hub.Clear();
        Seat();
        hub.Receive(ann, "ann", std::string(R"({"op":"result","won":)") + each.ann + "}");
        if (each.bea) hub.Receive(bea, "bea", std::string(R"({"op":"result","won":)") + each.bea + "}");
        // A seat's first word stands.
        hub.Receive(ann, "ann", R"({"op":"result","won":true})");
        EXPECT_EQ(hub.Verdict("ann"), each.annWins) << each.ann << " " << (each.bea ? each.bea : "-");
        EXPECT_EQ(hub.Verdict("bea"), each.beaWins) << each.ann << " " << (each.bea ? each.bea : "-");
    }
}

}  // namespace
}  // namespace Kelvo::Local
