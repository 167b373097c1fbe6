/*
 * Feeds the inbox JSON records like the server's and checks listing, claiming and fetching.
 * LoadInbox replaces the record, the manager merges it with what the device has archived, and the
 * tests read the outcome from three places: the message lists, the changes counter and the
 * commands waiting in the server buffer. The clock is fixed at 100, so a message expires purely by
 * the number in its record.
 */
#include "engine/data/JsonSerializer.h"
#include "framework/server/ServerFixture.h"
#include "game/menu/inbox/ClientMessage.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/core/InboxDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/server/commands/inbox/InboxCommands.h"

namespace InboxManagerTests {
using namespace ServerTests;
using namespace Kelvo;

/// The inbox over records as the server sends them, with the server's clock at 100.
class InboxManagerTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        auto parsing = object->AddComponent<GameRewardParsing>();
        parsing->Construct(object->AddComponent<Wallet>(), object->AddComponent<CardInventory>(),
                           object->AddComponent<EnergyManager>());
        inbox = New<InboxManager>();
        inbox->Use({{}, module, {}, parsing, {}, {}, {}, [] { return 100.0; }});
        inbox->MessagesChanged.Add(this, [this] { ++changes; });
    }
    // Takes a JSON array and wraps it into a complete record. Each call loads a newly built
    // record, and one load raises MessagesChanged once, which is why tests reset changes
    // afterwards.
    void LoadInbox(const std::string& messages) {
        auto record = New<InboxDataRaw>();
        Engine::JsonSerializer::ReadInto(Engine::Json::Parse(R"({"messages":)" + messages + "}"), *record);
        inbox->data()->Load(record);
    }
    std::vector<std::string> Ids(const InboxManager::Messages& messages) {
        std::vector<std::string> ids;
        for (const auto& message : messages) ids.push_back(message->messageId());
        return ids;
    }
    // Looks at the buffer still being filled, so it counts commands queued by the test and not
    // replies from a server.
    int Buffered(const std::string& command) {
        int count = 0;
        for (const auto& action : buffer->currentBuffer()->serverActions) count += action->id() == command;
        return count;
    }

    Ref<InboxManager> inbox;
    int changes = 0;
};

TEST_F(InboxManagerTest, ListsUnreadFirstThenNewestAndFindsTheFirstImportantInServerOrder) {
    LoadInbox(R"([
        {"messageId":"old-read","read":true,"created":50,"expiration":900},
        {"messageId":"old-unread","created":10,"expiration":900,"important":true},
        {"messageId":"new-unread","created":40,"expiration":900,"important":true},
        {"messageId":"hidden","type":1,"expiration":900},
        {"messageId":"unknown-kind","type":77,"expiration":900},
        {"messageId":"gone","expiration":50}])");
    EXPECT_EQ(changes, 1) << "a load tells the screens";
    // old-read is the newest at 50 but comes last because it is read; the unread ones follow by
    // age, 40 before 10. The kind 77 appears in neither list, and gone is left out since 50 lies
    // before the clock's 100.
    EXPECT_EQ(Ids(inbox->messages()), (std::vector<std::string>{"new-unread", "old-unread", "old-read"}));
    EXPECT_EQ(Ids(inbox->hiddenMessage()), (std::vector<std::string>{"hidden"}));
    EXPECT_EQ(inbox->newMessages(), 2);
    // The record's order decides here, not the displayed one: old-unread precedes new-unread in
    // the JSON.
    EXPECT_EQ(inbox->importantMessage()->messageId(), "old-unread");
    EXPECT_TRUE(inbox->GetMessage("gone")) << "a look-up by id ignores expiry";
}

TEST_F(InboxManagerTest, ClaimAllReadsTheUnreadOnceAndClaimsEachWithOneChange) {
    LoadInbox(R"([
        {"messageId":"a","expiration":900,"rewards":[{"type":6,"amount":5}]},
        {"messageId":"b","read":true,"expiration":900,"rewards":[{"type":1,"amount":7}]},
        {"messageId":"c","read":true,"expiration":900,"rewards":[{"type":6,"amount":1},{"type":1,"amount":2}]},
        {"messageId":"d","expiration":900}])");
    changes = 0;
    const auto rewards = inbox->ClaimAllRewards();
    // One reward from a, one from b and two from c make 4, claimed with one command per message,
    // hence three. The message d has nothing to claim.
    EXPECT_EQ(rewards.size(), 4u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Buffered("readmessage"), 1);
    EXPECT_EQ(Buffered("claimmessage"), 3);
    EXPECT_FALSE(inbox->anyRewardToClaim());
    EXPECT_TRUE(inbox->archiveData()->raw().messages.contains("a")) << "reading archives the message";

    changes = 0;
    EXPECT_TRUE(inbox->ClaimAllRewards().empty());
    EXPECT_EQ(changes, 0) << "nothing left to claim raises nothing";
}

TEST_F(InboxManagerTest, WhatTheDeviceMarkedOutlastsAReplyThatStillListsItUnread) {
    const std::string record = R"([{"messageId":"a","expiration":900,"rewards":[{"type":6,"amount":5}]}])";
    LoadInbox(record);
    inbox->SeenMessage(inbox->GetMessage("a"), true);
    inbox->ClaimRewards(inbox->GetMessage("a"), true);
    // The second load brings the message back as unread and unclaimed, as a reply prepared before
    // the device's commands arrived would. The marks made locally must win, or the reward could be
    // claimed twice.
    LoadInbox(record);
    const auto fresh = inbox->data()->messages();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_TRUE(fresh[0]->wasSeen());
    EXPECT_TRUE(fresh[0]->areRewardsClaimed());
    EXPECT_EQ(inbox->messages().size(), 1u) << "listed once, though both records hold it";
}

TEST_F(InboxManagerTest, AFetchThatFailsLeavesNoFetchInFlight) {
    // Both replies carry status 200, so the failure lies in the body: one parses as JSON but is
    // not a usable answer, the other does not parse at all. The waiting flag has to be cleared on
    // both paths.
    for (const char* body : {R"({"id":9999})", "not json"}) {
        Script([body](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, body}; });
        Engine::Task<> fetch = inbox->GetNewDataAsync();
        ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); })) << body;
        EXPECT_FALSE(inbox->isWaitingForMessages()) << body;
    }
}

}  // namespace InboxManagerTests
