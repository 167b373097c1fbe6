/*
 * Follows operator messages from the control request that sends them to the player commands that
 * read and claim them. Send goes straight to the running server object, while the player's side
 * goes through HTTP with a token. Results are checked by reading player data again: the wallet,
 * the open inbox, the archive and the alliance. Claims are repeated, come too late or name an
 * unknown id, to show that a reward is paid at most once.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "local/server/control/ControlRequests.h"
#include "local/server/players/PlayerSections.h"

namespace InboxServerTests {
using namespace Kelvo::Local;
using Engine::Json;

/// The inbox on the local server, over real HTTP: an operator's message arrives, is read into the archive and is
/// paid once.
class InboxEndpointsTest : public LocalServerFixture {
protected:
    // Gives the new message's id for the claims that follow. A bad status is recorded without
    // stopping, so the body is still parsed after it.
    std::string Send(const Engine::HttpFields& fields) {
        const FormReply reply = ControlRequest(*server, "message", fields);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return Json::Parse(reply.body).Find("messageId")->AsString();
    }
    Json PlayerData(const std::string& token) { return Post("getplayerdata", {{"token", token}}); }
    int64_t Hard(const std::string& token) {
        return PlayerData(token).Find("playerData")->Find("wallet")->Find("hard")->AsInt();
    }
    // Each call uses a fresh batch id, "b-1" and then "b-2", so a repeated claim reaches the
    // server as a new batch and must be recognised by its message.
    int64_t Command(const std::string& token, const std::string& command, const std::string& id) {
        return SendCommand(token, "b-" + std::to_string(++m_Batches), command, Fields({{"messageId", id}}));
    }

private:
    int m_Batches = 0;
};

TEST_F(InboxEndpointsTest, AMessageIsReadIntoTheArchiveAndPaidOnce) {
    const std::string token = SignIn("ann");
    const int64_t before = Hard(token);
    const std::string id = Send({{"title", "Supplies"}, {"sender", "HQ"}, {"rewards", "Hard:50,Soft:10"}});

    Json fresh = Post("getallmessages", {{"token", token}});
    ASSERT_EQ(fresh.Find("id")->AsInt(), 1) << fresh.Dump();
    ASSERT_EQ(fresh.Find("inbox")->Find("messages")->size(), 1u);
    // This reference points into fresh, which therefore has to stay alive and unchanged while the
    // message is checked.
    const Json& message = (*fresh.Find("inbox")->Find("messages"))[0];
    EXPECT_EQ(message.Find("messageId")->AsString(), id);
    EXPECT_EQ(message.Find("sender")->AsString(), "HQ");
    EXPECT_EQ(message.Find("rewards")->size(), 2u);
    // The open inbox sits beside playerData in the reply, whereas the archive checked below is a
    // section inside it.
    EXPECT_EQ(PlayerData(token).Find("inbox")->Find("messages")->size(), 1u);

    // Reading comes first and moves the message to the archive, so the claims after it have to
    // find it there.
    EXPECT_EQ(Command(token, "readmessage", id), 1);
    EXPECT_EQ(Command(token, "claimmessage", id), 1);
    EXPECT_EQ(Command(token, "claimmessage", id), 1);  // a repeated claim pays nothing more
    // The reward is 50 hard, so a second payment would show as before + 100.
    EXPECT_EQ(Hard(token), before + 50);

    Json data = PlayerData(token);
    EXPECT_EQ(data.Find("inbox")->Find("messages")->size(), 0u);
    // The archive keys its messages by id, unlike the open inbox, which is a list. The assertion
    // below stops the test before a missing entry is dereferenced.
    const Json* archived = data.Find("playerData")->Find("messageArchive")->Find("messages")->Find(id);
    ASSERT_NE(archived, nullptr) << data.Find("playerData")->Find("messageArchive")->Dump();
    EXPECT_TRUE(archived->Find("read")->AsBool());
    EXPECT_GT(archived->Find("claimed")->AsInt(), 0);
}

TEST_F(InboxEndpointsTest, AMessagesAllianceExperienceRaisesTheClaimersAllianceOnceAndNothingOutsideOne) {
    const std::string ann = SignIn("ann");
    const std::string annId = PlayerData(ann).Find("playerData")->Find("playerId")->AsString();
    // The alliance costs 200 hard, so the wallet is set to 500 first. Operate hands over the
    // server's database while it runs, so no restart is needed.
    server->Operate([&](GameDatabase& database) {
        PlayerSections::Write(database, annId, "wallet", Json::Parse(R"({"hard":500})"));
    });
    const Json created = Post("createalliance", {{"token", ann},
                                                 {"hardPrice", "200"},
                                                 {"name", "Ash Guard"},
                                                 {"tag", "ASHG"},
                                                 {"icon", "1"},
                                                 {"autoJoin", "True"},
                                                 {"autoJoinThreshold", "0"},
                                                 {"language", "us"}});
    ASSERT_EQ(created.Find("id")->AsInt(), 1) << created.Dump();
    // Fetches the alliance anew on each call and returns it by value, because the reply it comes
    // from is gone when the lambda ends.
    const auto alliance = [&] { return *Post("getplayerdata", {{"token", ann}}).Find("alliance"); };
    const std::string id = Send({{"rewards", "AllianceExperience:4500"}, {"player", annId}});
    EXPECT_EQ(Command(ann, "claimalliancemessage", id), 1);
    EXPECT_EQ(Command(ann, "claimalliancemessage", id), 1);  // a repeated claim adds nothing more
    // Two payments would give 9000.
    EXPECT_EQ(alliance().Find("xp")->AsInt(), 4500);
    EXPECT_NE(alliance().Find("lvls")->Find("2"), nullptr) << "the level it reaches is stamped";

    const std::string bob = SignIn("bob");
    const std::string bobsMessage = Send({{"rewards", "AllianceExperience:300,Hard:5"}});
    // The message also carries 5 hard, yet the alliance claim as a whole is refused for a player
    // without an alliance. Ann's alliance stays at 4500 and does not rise to 4800.
    EXPECT_NE(Command(bob, "claimalliancemessage", bobsMessage), 1) << "no alliance to raise";
    EXPECT_EQ(alliance().Find("xp")->AsInt(), 4500);
}

TEST_F(InboxEndpointsTest, ExpiredForeignAndUnknownMessagesPayNothing) {
    const std::string ann = SignIn("ann");
    const std::string bob = SignIn("bob");
    const int64_t before = Hard(bob);
    const std::string annsMessage =
        Send({{"rewards", "Hard:50"}, {"player", PlayerData(ann).Find("playerData")->Find("playerId")->AsString()}});
    // The message lives for 60 seconds and the clock is then moved on by 120, so it has expired
    // without any waiting.
    const std::string shortLived = Send({{"rewards", "Hard:50"}, {"expiry", "60"}});
    ControlRequest(*server, "clock", {{"seconds", "120"}});

    EXPECT_EQ(Post("getallmessages", {{"token", bob}}).Find("inbox")->Find("messages")->size(), 0u);
    EXPECT_NE(Command(bob, "claimmessage", shortLived), 1);
    EXPECT_NE(Command(bob, "claimmessage", "no-such-message"), 1);
    // Message ids count per player, so Bob's first has the same id as Ann's: his claim takes his own.
    EXPECT_EQ(annsMessage, shortLived);
    EXPECT_EQ(Hard(bob), before);
    // Ann's own message was sent without an expiry, so the same jump of the clock leaves it in her
    // inbox.
    EXPECT_EQ(Post("getallmessages", {{"token", ann}}).Find("inbox")->Find("messages")->size(), 1u);
}

TEST_F(InboxEndpointsTest, AMessageWithABadRewardIsRefusedByTheControl) {
    SignIn("ann");
    // The four forms are a reward without an amount, an unknown name, a zero amount and an amount
    // that is not a number.
    for (const char* rewards : {"Hard", "Nothing:5", "Hard:0", "Hard:x"})
        EXPECT_EQ(ControlRequest(*server, "message", {{"rewards", rewards}}).status, 400) << rewards;
}

}  // namespace InboxServerTests
