/*
 * Follows buffered commands from BufferAction through saved batches and requests to the reply that
 * settles them. Some tests let the send loop or an action carry the batches over the loopback
 * server; others call SendBuffers, OnResponse and CheckSentBuffers by hand, in that order, to
 * control the exact reply. The rule behind them is that a batch stays saved, even across a
 * restart, until a reply accounts for it. StartModule plays the restart, since it builds new
 * objects over the same store.
 */
#include "ServerFixture.h"

#include <set>

#include "engine/data/IdRandom.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Calendar.h"

namespace ServerTests {

KELVO_REGISTER(LoginReply);
KELVO_REGISTER(ProbeAction);
KELVO_REGISTER(ProbeCommand);

/// Ids of the batches a request carried, from their "bufferInfo" entries.
std::vector<std::string> BatchIds(const TestHttpServer::Request& request) {
    std::vector<std::string> ids;
    // Batches are numbered without gaps, so the first absent or empty "bufferN" field ends the
    // list.
    for (int i = 0;; ++i) {
        std::string field;
        for (const auto& [key, value] : Engine::UrlForm::Decode(request.body))
            if (key == "buffer" + std::to_string(i)) field = value;
        if (field.empty()) return ids;
        // Entry 0 of a batch is its "bufferInfo" pair: the name is in Item1, and the object with
        // the batch id is in Item2.
        ids.push_back(Engine::Json::Parse(field)[0].Find("Item2")->Find("bufferId")->AsString());
    }
}

/// Confirms every batch a request carried, as the server does.
TestHttpServer::Reply ConfirmAll(const TestHttpServer::Request& request) {
    std::string bfs;
    // For the ids 1-2 and 3-4 this builds "1-2":{"id":1},"3-4":{"id":1}; a request without batches
    // leaves the map empty but present.
    for (const std::string& id : BatchIds(request)) bfs += (bfs.empty() ? "\"" : ",\"") + id + "\":{\"id\":1}";
    return {200, "{\"id\":1,\"bfs\":{" + bfs + "}}"};
}

TEST_F(ServerTest, CommandsGoOutAsOneBatchAfterTheQuietDelay) {
    Script(ConfirmAll);
    buffer->StartBuffer();
    for (int i = 0; i < 3; ++i) {
        module->BufferAction(New<ProbeCommand>(std::to_string(i)));
        RunFrames(100, 0.05f);  // 5 s
    }
    // Commands come at 0, 5 and 10 s and the loop ends at 15 s, so the last one lies 5 s back. The
    // batch is due 15 s after that last command, at 25 s; were the delay counted from the first,
    // it would leave at about 15 s.
    const double third = Engine::Time::realtimeSinceStartup() - 5;
    EXPECT_TRUE(server->received().empty());
    // Timed at the moment the batch leaves; its way to the server takes real time, which a loaded machine
    // stretches over many frames.
    ASSERT_TRUE(
        RunUntil([&] { return Engine::HttpClient::Shared().pending() > 0 || !server->received().empty(); }, 1000));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - third, 15, 0.5);
    ASSERT_TRUE(RunUntil([&] { return !server->received().empty(); }));
    auto sent = server->received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/0-1-0/processbuffer");
    const auto batch = Engine::Json::Parse(Field(sent[0], "buffer0"));
    // One bufferInfo entry and three commands make four, so batch[2] is the second command, whose
    // value is "1".
    ASSERT_EQ(batch.size(), 4u);
    EXPECT_EQ(batch[0].Find("Item1")->AsString(), "bufferInfo");
    EXPECT_EQ(batch[1].Find("Item1")->AsString(), "probecommand");
    EXPECT_EQ(batch[2].Find("Item2")->Find("value")->AsString(), "1");
    // Waits for the confirmation as well, which empties the saved list.
    ASSERT_TRUE(RunUntil([&] { return buffer->savedBuffers().empty() && !module->isProcessing(); }));
}

TEST_F(ServerTest, APausedBufferSendsNothingButAnActionTakesTheBatchAlong) {
    Script(ConfirmAll);
    buffer->StartBuffer();
    buffer->Pause(true);
    module->BufferAction(New<ProbeCommand>("a"));
    // 400 frames of 0.05 s are 20 s, more than the 15 s delay, so the silence comes from the pause
    // and not from a batch that is not yet due.
    RunFrames(400, 0.05f);
    EXPECT_TRUE(server->received().empty());
    Send(New<ProbeAction>().As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    auto sent = server->received();
    ASSERT_EQ(sent.size(), 1u);
    // The batch travelled inside the action's own request, as the single request received shows.
    EXPECT_EQ(BatchIds(sent[0]).size(), 1u);
    EXPECT_TRUE(buffer->savedBuffers().empty());
}

TEST_F(ServerTest, ABatchIdIsTheTimeAndARandomNumber) {
    const std::string id = ServerActionsBuffer::Create()->id;
    const auto dash = id.find('-');
    ASSERT_NE(dash, std::string::npos);
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(std::stoll(id.substr(0, dash)), now, 2);
    const std::string number = id.substr(dash + 1);
    // One to five digits without a leading zero, so the same number cannot appear in two spellings
    // such as 7 and 07.
    EXPECT_TRUE(number.size() >= 1 && number.size() <= 5 && (number == "0" || number[0] != '0')) << id;
}

// The server applies a batch id once and skips it from then on, so an id made twice loses a batch. A driver's run
// repeats its ids from the seed, on its calendar's seconds; within one second none comes twice, not even from a
// game started again, as a killed and restarted one is.
TEST_F(ServerTest, ASeededRunRepeatsItsBatchIdsAndMakesNoneTwiceInASecondAcrossARestart) {
    auto calendar = std::make_shared<Engine::RunCalendar>();
    Engine::Calendar::UseForGame(calendar);
    const auto numbers = [] {
        // Seeding inside the lambda starts the sequence afresh at each call, which lets the last
        // call be compared with the first.
        Engine::IdRandom::Seed(5);
        std::vector<std::string> made;
        for (int i = 0; i < 2000; ++i) {
            const std::string id = ServerActionsBuffer::Create()->id;
            EXPECT_EQ(id.substr(0, id.find('-')), std::to_string(Engine::Calendar::gameSeconds()));
            made.push_back(id.substr(id.find('-') + 1));
        }
        return made;
    };
    const std::vector<std::string> first = numbers();
    std::set<std::string> seen(first.begin(), first.end());
    EXPECT_EQ(seen.size(), first.size()) << "a number came twice in one second";
    // The restart does not seed again, so the new module's batch must draw on from where the 2000
    // ids stopped.
    StartModule();
    const std::string afterRestart = buffer->currentBuffer()->id;
    // insert reports false in second for a number already in the set, which would be a repeated id
    // within this second.
    EXPECT_TRUE(seen.insert(afterRestart.substr(afterRestart.find('-') + 1)).second) << afterRestart;
    // Only the calendar moves; the numbers must depend on the seed and not on the time.
    calendar->BeginNoEarlierThan(Engine::RunCalendar::kFirstDay + 60'000);
    EXPECT_EQ(numbers(), first) << "the same seed in another second makes the same numbers";
    // Seed and calendar are set through static calls and would otherwise stay in force for later
    // tests.
    Engine::IdRandom::Unseed();
    Engine::Calendar::UseForGame({});
}

TEST_F(ServerTest, RepliesConfirmDropOrKeepTheBatchesTheyCarried) {
    // Two batches go out in each case and are settled together. If the map names just one of them,
    // both are kept, the confirmed one included, and no command finishes.
    struct Case {
        std::string name;
        std::function<std::string(const std::vector<std::string>&)> reply;
        size_t keptAfter;
        std::string line;
    };
    // A batch that a reply accounts for, taken or refused, tells its commands they are finished; one kept is not.
    const std::vector<Case> cases{
        {"all confirmed",
         [](const auto& ids) {
             return R"({"id":1,"bfs":{")" + ids[0] + R"(":{"id":1},")" + ids[1] + R"(":{"id":1}}})";
         },
         0, ""},
        {"one missing", [](const auto& ids) { return R"({"id":1,"bfs":{")" + ids[0] + R"(":{"id":1}}})"; }, 2,
         "following buffers were missed after processed on server: "},
        {"one failed",
         [](const auto& ids) {
             // A refusal accounts for a batch as well: the second gets code 3000, which is logged
             // as BadToken, and both are dropped.
             return R"({"id":1,"bfs":{")" + ids[0] + R"(":{"id":1},")" + ids[1] + R"(":{"id":3000}}})";
         },
         0, " with error code BadToken"},
        {"no map, error", [](const auto&) { return std::string(R"({"id":3000})"); }, 0,
         "processedBuffers from the server is null"},
        {"no map, success", [](const auto&) { return std::string(R"({"id":1})"); }, 2,
         "processedBuffers from the server is null"},
    };
    for (const Case& c : cases) {
        // Cases that keep their batches would otherwise leave two behind, and ids[0] and ids[1]
        // would name old ones.
        buffer->ClearSavedBuffers();
        int finished = 0;
        for (const char* value : {"x", "y"}) {
            auto command = New<ProbeCommand>(value);
            command->finished.Add(this, [&finished] { ++finished; });
            module->BufferAction(command);
            // Saving after each command closes its batch, so "x" and "y" end up in two batches
            // instead of one.
            buffer->SaveAndClearCurrentBuffer();
        }
        std::vector<std::string> ids{buffer->savedBuffers()[0]->id, buffer->savedBuffers()[1]->id};
        lines.clear();
        auto action = New<ProbeAction>();
        action->SendBuffers(*buffer);
        action->OnResponse(c.reply(ids), *module);
        action->CheckSentBuffers(*buffer);
        EXPECT_EQ(buffer->savedBuffers().size(), c.keptAfter) << c.name;
        EXPECT_EQ(finished, c.keptAfter == 0 ? 2 : 0) << c.name;
        if (!c.line.empty()) EXPECT_EQ(CountLines(c.line), 1u) << c.name;
    }
}

TEST_F(ServerTest, ABatchSavedAfterTheRequestLeftSurvivesItsConfirmation) {
    module->BufferAction(New<ProbeCommand>("early"));
    auto action = New<ProbeAction>();
    // Sending closes the current batch, so "late" opens a new one whose id is not in
    // sentBuffersIds.
    action->SendBuffers(*buffer);
    module->BufferAction(New<ProbeCommand>("late"));
    buffer->SaveCurrentBuffer();  // focus lost while the request is out
    action->OnResponse(R"({"id":1,"bfs":{")" + action->sentBuffersIds[0] + R"(":{"id":1}}})", *module);
    action->CheckSentBuffers(*buffer);
    ASSERT_EQ(buffer->savedBuffers().size(), 1u);
    EXPECT_EQ(buffer->savedBuffers()[0]->serverActions[0]->postData.at("value"), "late");
}

TEST_F(ServerTest, AfterAFocusLossLaterCommandsReachTheSavedCopyAndEachBatchTravelsOnce) {
    module->BufferAction(New<ProbeCommand>("a"));
    module->BufferAction(New<ProbeCommand>("b"));
    buffer->SaveAndClearCurrentBuffer();
    module->BufferAction(New<ProbeCommand>("c"));
    buffer->SaveAndClearCurrentBuffer();
    module->BufferAction(New<ProbeCommand>("d"));
    module->OnApplicationFocus(false);
    module->BufferAction(New<ProbeCommand>("e"));
    // The focus loss saved the batch holding "d" but left it open. "e" therefore joins it in the
    // saved list without another save, and the batch holds two commands.
    EXPECT_EQ(buffer->savedBuffers().back(), buffer->currentBuffer());
    EXPECT_EQ(buffer->savedBuffers().back()->serverActions.size(), 2u);
    auto action = New<ProbeAction>();
    action->SendBuffers(*buffer);
    // The batches are a with b, c, and d with e. The last is both saved and current, and must not
    // be added a second time as buffer3.
    ASSERT_EQ(action->sentBuffersIds.size(), 3u);
    EXPECT_NE(action->sentBuffersIds[1], action->sentBuffersIds[2]);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(action->postData.contains("buffer" + std::to_string(i)));
    EXPECT_FALSE(action->postData.contains("buffer3"));
}

TEST_F(ServerTest, ACommandSurvivesAKilledGameAndAFailedStartUpRequest) {
    // Stored as it comes: the game is killed at once, with no quit and no focus loss to save it.
    module->BufferAction(New<ProbeCommand>("kept"));
    const std::string id = buffer->savedBuffers()[0]->id;
    StartModule();
    ASSERT_EQ(buffer->savedBuffers().size(), 1u);
    EXPECT_EQ(buffer->savedBuffers()[0]->id, id);
    ASSERT_TRUE(buffer->savedBuffers()[0]->serverActions[0].Is<ProbeCommand>());
    // The start-up request failed and the player went on offline: the batch stays until a reply confirms it.
    buffer->StartBuffer();
    // The second call must not start a second send loop beside the first.
    buffer->StartBuffer();
    EXPECT_EQ(buffer->savedBuffers().size(), 1u);
    Script(ConfirmAll);
    Send(New<ProbeAction>("getplayerdata").As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    auto sent = server->received();
    ASSERT_EQ(sent.size(), 1u) << "one send loop only, and it had nothing of its own to send";
    EXPECT_EQ(BatchIds(sent[0]), std::vector<std::string>{id});
    EXPECT_TRUE(buffer->savedBuffers().empty());
    // Another restart reads the store again, which shows that the confirmed batch left the store
    // and not just the list in memory.
    StartModule();
    EXPECT_TRUE(buffer->savedBuffers().empty());
}

TEST_F(ServerTest, AFocusLossOrAQuitWhileTheGameStartsKeepsTheBatchesTheLastRunLeft) {
    // The lambdas reach module through the fixture, so each event hits the module made by
    // StartModule(false), not the one alive when this list is built.
    const std::vector<std::pair<const char*, std::function<void()>>> events = {
        {"focus loss", [&] { module->OnApplicationFocus(false); }},
        {"quit", [&] { module->OnApplicationQuit(); }},
    };
    for (const auto& [name, event] : events) {
        // A claim buffered just before the game was killed, and not yet sent.
        module->BufferAction(New<ProbeCommand>(name));
        const std::string id = buffer->currentBuffer()->id;
        // The module exists but has not had Init, so an event that saved its batches now could
        // overwrite the stored ones with an empty list.
        StartModule(false);
        event();
        module->Init(*manager);
        ASSERT_EQ(buffer->savedBuffers().size(), 1u) << name;
        EXPECT_EQ(buffer->savedBuffers()[0]->id, id) << name;
        buffer->ClearSavedBuffers();
    }
}

}  // namespace ServerTests
