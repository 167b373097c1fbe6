/*
 * Runs requests through LoadRequest and a loopback server and checks their whole course: order,
 * time-outs, retries, status codes, errors and published events. Frames advance the virtual clock,
 * so waits of many seconds pass quickly, while the server answers in real time. A request with an
 * ordinary error stays open until someone calls Retry or Cancel on the published error, so most
 * failing tests wait for the error first and for the task second. Tests that change timeOuts must
 * call StartModule afterwards, as the list is copied there.
 */
#include "ServerFixture.h"
#include "engine/tasks/TaskScheduler.h"

namespace ServerTests {

TEST_F(ServerTest, ASuccessfulReplyIsParsedAppliedAndPublished) {
    // The action itself is the event, published under its own class.
    auto published = Watch<ProbeAction>();
    auto done = Watch<RequestDoneEvent>();
    module->headers.push_back(
        [] { return std::make_optional(std::make_pair(std::string("token"), std::string("s3cret"))); });
    // A provider may return nothing, and then adds no field.
    module->headers.push_back([] { return std::optional<std::pair<std::string, std::string>>(); });
    Script([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":1,"token":"t-77"})"}; });
    auto action = New<ProbeAction>("creategame");
    auto request = Send(action.As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    EXPECT_TRUE(tasks[0].IsSucceeded());
    EXPECT_TRUE(request->isSuccess());
    EXPECT_EQ(action->serverResult()->token, "t-77");
    EXPECT_EQ(action->applied, 1);
    ASSERT_EQ(published->size(), 1u);
    ASSERT_EQ(done->size(), 1u);
    EXPECT_FALSE(module->isProcessing());
    auto received = server->received();
    ASSERT_EQ(received.size(), 1u);
    // The version is part of the path, with dots turned into dashes: 0.1.0 gives 0-1-0.
    EXPECT_EQ(received[0].path, "/0-1-0/creategame");
    EXPECT_EQ(Field(received[0], "clientVersion"), "0.1.0");
    EXPECT_EQ(Field(received[0], "token"), "s3cret");
    // The log file is uploaded: neither the form's token nor the reply's appears in it.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("t-77"), std::string::npos) << line;
    }
    EXPECT_EQ(CountLines("#Server# Request url = "), 1u);
}

TEST_F(ServerTest, TheVersionPathAndAProvidersClientVersionFieldAreUsed) {
    module->clientVersion()->version = "2.10.0";
    // A provider's field of the same name replaces the module's own; the path still follows the
    // version.
    module->headers.push_back(
        [] { return std::make_optional(std::make_pair(std::string("clientVersion"), std::string("9"))); });
    Send(New<ProbeAction>("quickwin").As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    auto received = server->received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/2-10-0/quickwin");
    EXPECT_EQ(Field(received[0], "clientVersion"), "9");
}

TEST_F(ServerTest, ASilentServerCostsThreeAttemptsThenANetworkErrorThatRetrySolves) {
    auto silent = SilentServer();
    module->enviroment()->url = silent->url("");
    auto retries = Watch<RetryTimeoutEvent>();
    auto errors = Watch<ServerError>();
    const double start = Engine::Time::realtimeSinceStartup();
    auto request = Send(New<ProbeAction>().As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return !errors->empty(); }, 2000));
    const double waited = Engine::Time::realtimeSinceStartup() - start;
    // The time-outs of 5, 8 and 11 s with a pause of 0.2 s before each retry make 24.4 s on the
    // virtual clock.
    EXPECT_NEAR(waited, 5 + 0.2 + 8 + 0.2 + 11, 0.5);
    // Three attempts mean two retries, as the first attempt publishes no retry event.
    ASSERT_EQ(retries->size(), 2u);
    EXPECT_EQ((*retries)[0]->retryNumber, 1);
    EXPECT_EQ((*retries)[1]->retryNumber, 2);
    EXPECT_EQ((*errors)[0]->error(), "ID_UnableToConnectToServer");
    EXPECT_TRUE((*errors)[0]->canRetry());
    EXPECT_EQ(CountLines("Retrying for "), 2u);
    // The request waits for the user's decision and blocks normal requests meanwhile.
    RunFrames(20, 0.05f);
    EXPECT_FALSE(tasks[0].IsDone());
    EXPECT_TRUE(module->isProcessing());
    // The retried request takes the address anew, so it now reaches the server that answers.
    module->enviroment()->url = server->url("");
    (*errors)[0]->Retry();
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    EXPECT_TRUE(request->isSuccess());
}

TEST_F(ServerTest, OneTimeOutMeansOneAttemptAndFourMeanThree) {
    struct Case {
        std::vector<int32_t> timeOuts;
        size_t attempts;
    };
    // The list length sets the number of attempts, up to three: the fourth time-out is not used.
    for (const Case& c : {Case{{1}, 1}, Case{{1, 1, 1, 1}, 3}}) {
        timeOuts = c.timeOuts;
        StartModule();
        tasks.clear();
        auto silent = SilentServer();
        module->enviroment()->url = silent->url("");
        auto retries = Watch<RetryTimeoutEvent>();
        auto errors = Watch<ServerNetworkError>();
        Send(New<ProbeAction>().As<ServerAction>());
        ASSERT_TRUE(RunUntil([&] { return !errors->empty(); }, 2000));
        // Each retry publishes one event, so the attempts are the retries plus the first try.
        EXPECT_EQ(retries->size() + 1, c.attempts);
        (*errors)[0]->Cancel();
        ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    }
}

TEST_F(ServerTest, StatusCodesDecideWhetherABodyIsAReply) {
    struct Case {
        int status;
        std::string body;
        bool parsed;
    };
    // A 500 with a JSON body is read as a reply, so 4131 decides the error. The 502 body would
    // mean success, yet it is not read, and the request ends as a connection error.
    for (const Case& c : {Case{500, R"({"id":4131})", true}, Case{502, R"({"id":1})", false}, Case{404, "", false}}) {
        timeOuts = {1};
        StartModule();
        tasks.clear();
        // Copies the case, because the script stays installed after the loop's list is gone.
        Script([c](const TestHttpServer::Request&) { return TestHttpServer::Reply{c.status, c.body}; });
        auto errors = Watch<ServerError>();
        auto action = New<ProbeAction>();
        Send(action.As<ServerAction>());
        ASSERT_TRUE(RunUntil([&] { return !errors->empty(); })) << c.status;
        EXPECT_EQ((*errors)[0]->error(), c.parsed ? "ID_ErrorOnServer" : "ID_UnableToConnectToServer") << c.status;
        EXPECT_EQ(bool(action->serverResult()), c.parsed) << c.status;
        (*errors)[0]->Cancel();
        ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
        // The action holds the same error that was published, not a second one.
        EXPECT_EQ(action->error(), (*errors)[0]);
    }
}

TEST_F(ServerTest, CancelEndsTheRequestWithTheErrorAndRetryOnAFinalErrorOnlyLogs) {
    Script([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":3000})"}; });
    auto errors = Watch<ServerError>();
    auto request = Send(New<ProbeAction>().As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return !errors->empty(); }));
    (*errors)[0]->Retry();
    RunFrames(5);
    EXPECT_EQ(CountLines("This error could not be retried"), 1u);
    // Retry on a final error neither sends again nor ends the request; Cancel is still needed, and
    // the server has seen one request in the end.
    EXPECT_FALSE(tasks[0].IsDone());
    (*errors)[0]->Cancel();
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    EXPECT_FALSE(request->isSuccess());
    EXPECT_EQ(request->serverAction()->error()->error(), "ID_ExpiredOrBadToken");
    EXPECT_EQ(server->received().size(), 1u);
}

TEST_F(ServerTest, InformationErrorsArePublishedWithoutWaiting) {
    Script([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":4156,"d":{"url":"x"}})"}; });
    auto errors = Watch<MaintenanceServerError>();
    auto request = Send(New<ProbeAction>().As<ServerAction>());
    // Nobody calls Cancel here: the task ends by itself although the action failed.
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    ASSERT_EQ(errors->size(), 1u);
    EXPECT_EQ((*errors)[0]->data().at("url"), "x");
    EXPECT_FALSE(request->isSuccess());
}

TEST_F(ServerTest, NormalRequestsRunOneAtATimeAndHighOnesAtOnce) {
    // The fixture calls this under its lock, so a sleeping reply delays the others too. The checks
    // below therefore look at isQueued, which turns true when a request is started, and not at the
    // order of replies.
    Script([&](const TestHttpServer::Request& request) {
        if (request.path.ends_with("first") || request.path.ends_with("slowupload"))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return TestHttpServer::Reply{200, R"({"id":1})"};
    });
    // Small steps: the virtual clock must not run past the time-outs while the server sleeps in real time.
    auto first = Send(New<ProbeAction>("first").As<ServerAction>());
    auto second = Send(New<ProbeAction>("second").As<ServerAction>());
    RunFrames(2, 0.001f);
    EXPECT_TRUE(first->isQueued);
    EXPECT_FALSE(second->isQueued);
    auto high = Send(New<ProbeAction>("upload", false).As<ServerAction>(), ServerRequest::Priority::High);
    RunFrames(2, 0.001f);
    EXPECT_TRUE(high->isQueued) << "a high-priority request starts beside a running one";
    EXPECT_FALSE(second->isQueued);
    // The small step applies here too: 4000 frames of 0.001 s move the clock by at most 4 s, less
    // than the first time-out of 5 s.
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone() && tasks[1].IsDone() && tasks[2].IsDone(); }, 4000, 0.001f));
    EXPECT_TRUE(first->isSuccess() && second->isSuccess() && high->isSuccess());

    // A log upload alone also holds the normal requests back until it is through.
    auto upload = Send(New<ProbeAction>("slowupload", false).As<ServerAction>(), ServerRequest::Priority::High);
    auto after = Send(New<ProbeAction>("after").As<ServerAction>());
    RunFrames(2, 0.001f);
    EXPECT_TRUE(upload->isQueued);
    EXPECT_FALSE(after->isQueued) << "a normal request waits while a high-priority one runs";
    ASSERT_TRUE(RunUntil([&] { return tasks[3].IsDone() && tasks[4].IsDone(); }, 4000, 0.001f));
    EXPECT_TRUE(upload->isSuccess() && after->isSuccess());
}

TEST_F(ServerTest, RemovedWaitingRequestsEndUnsentAndTheRunningOneFinishes) {
    auto published = Watch<ProbeAction>();
    auto running = Send(New<ProbeAction>("running").As<ServerAction>());
    auto waiting = Send(New<ProbeAction>("waiting").As<ServerAction>());
    // Lets the first request start; the removal must then reach just the second.
    RunFrames(2);
    module->RemoveUnprocessedActions();
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone() && tasks[1].IsDone(); }));
    EXPECT_TRUE(running->isSuccess());
    EXPECT_FALSE(waiting->isSuccess());
    // A removed request ends with the connection error although it was never sent, and its action
    // is not published.
    EXPECT_EQ(waiting->serverAction()->error()->error(), "ID_UnableToConnectToServer");
    EXPECT_EQ(published->size(), 1u);
    EXPECT_EQ(server->received().size(), 1u);
}

TEST_F(ServerTest, AGameKilledWithARequestInFlightLeavesNothingOfItWaiting) {
    auto silent = SilentServer();
    module->enviroment()->url = silent->url("");
    Send(New<ProbeAction>().As<ServerAction>());
    // Makes sure the post is out and its time-out is running before the objects are destroyed.
    ASSERT_TRUE(RunUntil([&] { return silent->received().size() == 1; }));
    // The game dies as a killed process does: its objects go while the post waits for its reply.
    Engine::DestroyImmediate(*object);
    RunFrames(2);
    // The task ends as canceled, so whoever holds it is not left with a request that stays open.
    EXPECT_TRUE(tasks[0].IsCanceled());
    // No waiting entry may remain in the shared scheduler.
    EXPECT_EQ(Engine::detail::TaskScheduler::Instance().WaitingCount(), 0u)
        << "the time-out of the post outlives the game that sent it";
}

TEST_F(ServerTest, AnEmptyTimeOutListFailsTheRequest) {
    timeOuts = {};
    StartModule();
    tasks.clear();
    Send(New<ProbeAction>().As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    // With no time-out there is no attempt to make: the task faults instead of publishing an error
    // to decide on, and the module must be free again for the next request.
    EXPECT_TRUE(tasks[0].IsFaulted());
    EXPECT_FALSE(module->isProcessing());
}

}  // namespace ServerTests
