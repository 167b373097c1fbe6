/*
 * Checks two inbox fetches that write into objects the test keeps hold of. The ordinary fetch must
 * treat a failed reply as harmless, leaving the stored messages alone and raising no error. The
 * holiday arena fetch must touch the archive only when the reply contains one.
 */
#include "framework/server/ServerFixture.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/model/data/core/InboxData.h"
#include "game/start/server/inbox/InboxActions.h"

namespace InboxActionsTests {
using namespace ServerTests;
using namespace Kelvo;

using InboxActions = ServerTest;

TEST_F(InboxActions, AFailedInboxFetchKeepsTheInboxAndTroublesNobody) {
    auto inbox = New<InboxData>();
    Script([](const TestHttpServer::Request&) {
        return TestHttpServer::Reply{200, R"({"id":1,"inbox":{"messages":[{"read":true},{"read":false}]}})"};
    });
    Send(New<GetAllMessagesAction>(inbox).As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    // Starting from two messages makes it visible if a failed fetch clears the inbox.
    EXPECT_EQ(inbox->raw().messages.size(), 2u);

    auto errors = Watch<ServerError>();
    // One body is valid JSON with an error code and the other cannot be parsed, so both ways of
    // failing are covered.
    for (const char* body : {R"({"id":9999})", "not json"}) {
        Script([body](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, body}; });
        auto failing = New<GetAllMessagesAction>(inbox);
        auto request = Send(failing.As<ServerAction>());
        ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); })) << body;
        // The action reports success even though its reply was bad.
        EXPECT_TRUE(failing->isSuccess()) << body;
        EXPECT_EQ(inbox->raw().messages.size(), 2u) << body;
    }
    // Extra frames give an error published late the chance to show up.
    RunFrames(5);
    EXPECT_TRUE(errors->empty()) << "no error dialog for the inbox";
}

TEST_F(InboxActions, TheHolidayArenaMessagesReachTheArchiveOnlyWhenSent) {
    auto inboxManager = New<InboxManager>();
    int changes = 0;
    inboxManager->MessagesChanged.Add(this, [&changes] { ++changes; });
    // A successful reply without an archive must not raise MessagesChanged.
    Script([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":1})"}; });
    Send(New<GetHolidayArenaMessageAction>(inboxManager).As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    EXPECT_EQ(changes, 0);

    Script([](const TestHttpServer::Request&) {
        // Archived messages are keyed by id, unlike the array in the ordinary inbox, so the lookup
        // below uses "m4".
        return TestHttpServer::Reply{200, R"({"id":1,"messageArchive":{"messages":{"m4":{"read":true}}}})"};
    });
    Send(New<GetHolidayArenaMessageAction>(inboxManager).As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(inboxManager->archiveData()->raw().messages.count("m4"), 1u);
}

}  // namespace InboxActionsTests
