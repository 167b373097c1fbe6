/*
 * Drives the game's start against a scripted server, from the consent form through registration or
 * login to loaded player data, and checks which requests went out and in what order. Each test
 * begins with Start() or StartSignedIn(), and RunUntil() or RunFrames() then moves the game on.
 * Script() decides the reply for an endpoint until answers.clear() drops it. Endpoints() and
 * Count() read a log that keeps growing over several starts, so expected counts include the
 * sign-in that came before. Tests that provoke an error put the texts belonging to it in allowed.
 */
#include <algorithm>
#include <atomic>

#include "engine/core/Time.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/RequestBuffer.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/start/login/RelogEvent.h"
#include "game/start/login/StartUpFixture.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace StartUpTests {

using Strings = std::vector<std::string>;

TEST_F(StartUpTest, ConsentComesBeforeAnyRequestAndAPlayerRegistersOnlyOnce) {
    Start();
    // An unwanted request would need time to go out, so the empty log is checked after 100 frames
    // rather than right after the start.
    RunFrames(100);
    EXPECT_TRUE(Endpoints().empty()) << "nothing goes out before the consent form is answered";
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60) << "the core scene paces the game";
    ASSERT_TRUE(AnswerConsent());
    ASSERT_TRUE(RunUntil([this] { return playerManager() && playerManager()->playerDataLoaded(); }));
    EXPECT_EQ(Endpoints(), (Strings{"registerorlogin", "getplayerdata"}));
    {
        // The lock lives in its own block so that it is released before the second Start(); held
        // longer, it would stall whatever else takes this mutex.
        std::lock_guard lock(mutex);
        EXPECT_EQ(seen[0].Field("token"), "") << "no session yet";
        EXPECT_EQ(seen[1].Field("token"), "session-1") << "the new session is used at once";
        EXPECT_NE(seen[0].Field("uid"), seen[1].Field("uid"));
    }
    EXPECT_EQ(playerManager()->data()->raw().playerId, "100001");
    EXPECT_EQ(playerManager()->serverTime()->raw().timestamp, 1700000000);

    Start();
    // The log still holds the first start, so the second load of the player data makes 2, while
    // one registration in total proves that the second start sent none.
    ASSERT_TRUE(RunUntil([this] { return Count("getplayerdata") == 2; }));
    EXPECT_EQ(Count("registerorlogin"), 1u) << "the next start uses the stored session";
    EXPECT_EQ(Count("login"), 0u);
}

TEST_F(StartUpTest, AFailedPlayerDataRequestStartsTheBufferAndKeepsTheSavedCommands) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    auto buffer = Engine::Container::project().Resolve<Tarnwick::Core::ServerModule>()->requestBuffer();
    // The start sends the device's push token in a batch of its own too, so the upgrade is looked for by name.
    const auto holdsUpgrade = [](const Tarnwick::Core::RequestBuffer& buffer) {
        // The id is taken from a newly built command with the same arguments, so the match depends
        // on equal ids and not on the instance that was added.
        const std::string id = Kelvo::CacheHeroPowerCommand("nolan", 1500, 1400).id();
        return std::ranges::any_of(buffer.savedBuffers(), [&](const auto& saved) {
            return std::ranges::any_of(saved->serverActions, [&](const auto& action) { return action->id() == id; });
        });
    };
    buffer->AddCommand(Engine::New<Kelvo::CacheHeroPowerCommand>("nolan", 1500, 1400));
    // holdsUpgrade looks only through the saved buffers, so the command has to leave the current
    // buffer before it can be found.
    buffer->SaveAndClearCurrentBuffer();
    ASSERT_TRUE(holdsUpgrade(*buffer));

    // The next start finds no connection, and the player chooses to play offline.
    Script("getplayerdata", [] { return TestHttpServer::Reply{503, ""}; });
    // Sending has to fail as well: the restarted buffer does send, and a confirmed upgrade would
    // no longer have to be among the saved ones.
    Script("processbuffer", [] { return TestHttpServer::Reply{503, ""}; });
    Start();
    auto bus = Engine::Container::project().Resolve<Tarnwick::Core::EventAggregator>();
    // Cancelling the error stands for the choice to play offline. The subscription is made before
    // the frames run in which the failed request is reported.
    auto offline = bus->Subscribe<Tarnwick::Core::ServerError>(
        [](const Ref<Tarnwick::Core::ServerError>& error) { error->Cancel(); });
    // Resolved again after the second Start(), so that the checks read the buffer of the new start
    // and not the pointer taken before it.
    auto restarted = Engine::Container::project().Resolve<Tarnwick::Core::ServerModule>()->requestBuffer();
    ASSERT_TRUE(RunUntil([&] { return restarted->isSending(); }));
    EXPECT_TRUE(holdsUpgrade(*restarted)) << "the unconfirmed upgrade is still there";
    allowed = {"ID_UnableToConnectToServer", "503"};
}

TEST_F(StartUpTest, AReLoginBeforeTheFirstRegistrationRegistersAndFinishesTheStartUp) {
    Script("registerorlogin", [] { return Code(3000); });
    Start();
    ASSERT_TRUE(AnswerConsent());
    ASSERT_TRUE(RunUntil([this] { return Count("registerorlogin") == 1; })) << testing::PrintToString(Endpoints());
    // The refused registration must not be followed by a data request, and these frames give a
    // wrong one time to appear.
    RunFrames(20);
    EXPECT_EQ(Count("getplayerdata"), 0u);
    // The refusal has to be dropped before the tap, because closing the error sends the next
    // registration, which would otherwise get code 3000 again.
    answers.clear();
    ASSERT_TRUE(TapWhenShown("CLOSE")) << "the error is shown";
    ASSERT_TRUE(RunUntil([this] { return playerManager()->playerDataLoaded(); }));
    // The second attempt is another registration and not a login, since no session was ever
    // received; compare the login after a bad session in the next test.
    EXPECT_EQ(Endpoints(), (Strings{"registerorlogin", "registerorlogin", "getplayerdata"}));
    EXPECT_TRUE(Engine::Container::project().Resolve<Tarnwick::Core::ServerModule>()->requestBuffer()->isSending());
    allowed = {"ID_ExpiredOrBadToken"};
}

TEST_F(StartUpTest, ABadSessionShowsTheErrorAndClosingItSignsInAgain) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    std::vector<Ref<Kelvo::RelogEvent>> relogs;
    auto watch = Engine::Container::project().Resolve<Tarnwick::Core::EventAggregator>()->Subscribe<Kelvo::RelogEvent>(
        [&](const Ref<Kelvo::RelogEvent>& event) { relogs.push_back(event); });
    Script("getplayerdata", [] { return Code(3000); });
    playerManager()->GetPlayerData();
    // One request comes from the sign-in and one from the call above, so a count of 2 means the
    // refused one has reached the server.
    ASSERT_TRUE(RunUntil([this] { return Count("getplayerdata") == 2; }));
    answers.clear();
    ASSERT_TRUE(TapWhenShown("CLOSE")) << testing::PrintToString(Endpoints());
    ASSERT_TRUE(RunUntil([&] { return relogs.size() == 2; }));
    // The first two entries are the sign-in, the third is the refused request, and the last two
    // are the login after closing the error and the reload that follows it.
    EXPECT_EQ(Endpoints(), (Strings{"registerorlogin", "getplayerdata", "getplayerdata", "login", "getplayerdata"}));
    EXPECT_TRUE(relogs[0]->isStart && relogs[1]->isEnd);
    allowed = {"ID_ExpiredOrBadToken"};
}

TEST_F(StartUpTest, ARestartedRefreshLoopLeavesNoStrayLoop) {
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    auto manager = playerManager();
    // Going online after an offline start asks twice; a mission start then stops the loop.
    manager->StartNewDataCheck();
    manager->StartNewDataCheck();
    manager->StopDataCheck();
    // Scheduling an update after the stop must not bring the loop back; the single request counted
    // below is the one from the sign-in.
    manager->ScheduleDataUpdate();
    RunFrames(100);
    EXPECT_EQ(Count("getplayerdata"), 1u) << "no loop reloads during the mission";
    // The stop is not final: a new check asks again, which takes the count from 1 to 2.
    manager->StartNewDataCheck();
    ASSERT_TRUE(RunUntil([this] { return Count("getplayerdata") == 2; }));
    manager->StopDataCheck();
}

TEST_F(StartUpTest, AnAccountServiceWithoutATokenShowsARetriableErrorAndTheRetryRegisters) {
    std::atomic<int> refusals{1};
    Script("accountservice/user", [&refusals] {
        // With refusals at 1, the first call compares 1 and answers 503, the second compares 0 and
        // falls through to the token. Later calls see negative values and succeed too.
        if (refusals-- > 0) return TestHttpServer::Reply{503, ""};
        return TestHttpServer::Reply{200,
                                     R"({"id":1,"idToken":"identity-1","user":{"userId":"acc-1","providers":[]}})"};
    });
    Start();
    ASSERT_TRUE(AnswerConsent());
    ASSERT_TRUE(TapWhenShown("Retry")) << "the player sees the failure and can retry";
    ASSERT_TRUE(RunUntil([this] { return playerManager()->playerDataLoaded(); }))
        << testing::PrintToString(Endpoints());
    // The account service calls are not part of this list. A single registration shows that none
    // was sent while the login token was lacking.
    EXPECT_EQ(Endpoints(), (Strings{"registerorlogin", "getplayerdata"}));
    EXPECT_TRUE(Engine::Container::project().Resolve<Tarnwick::Core::ServerModule>()->requestBuffer()->isSending());
    allowed = {"gave no login token", "503"};
}

}  // namespace StartUpTests
