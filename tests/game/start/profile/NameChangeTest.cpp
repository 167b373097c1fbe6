/*
 * Sends name changes through PlayerDetailManager to a scripted server and checks the price
 * offered, the stored name and the number of notifications. The server's reply carries the new
 * name and the change count, and the next price follows from that count.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/ServerFixture.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::PlayerDetailManager;
using ServerTests::TestHttpServer;

/// Name changes as the client sends them, against a scripted server that answers like the game's.
class NameChangeTest : public ServerTests::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Engine::Assets::Initialize({{ProjectRoot() / "content"}, {}, {}});
        configurations = object->AddComponent<Tarnwick::Core::ConfigurationsModule>();
        manager = object->AddComponent<PlayerDetailManager>();
        manager->Construct({}, module, configurations, {}, {});
        Script([this](const TestHttpServer::Request& request) {
            costs.push_back(Field(request, "cost"));
            // Counted up before the reply is built, so the answer to the first change already says
            // 1 and the next change is no longer free.
            ++changes;
            return TestHttpServer::Reply{200, R"({"id":1,"bfs":{},"player":{"playerName":")" +
                                                  Field(request, "newName") + R"(","changeNameCount":)" +
                                                  std::to_string(changes) + "}}"};
        });
    }
    void TearDown() override {
        Engine::Assets::ResetForTests();
        ServerTest::TearDown();
    }
    // Waits only until the request is done, not for its success, so callers check the resulting
    // name themselves.
    void Change(const std::string& name) {
        auto request = manager->TryChangeName(name);
        ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
    }

    Ref<Tarnwick::Core::ConfigurationsModule> configurations;
    Ref<PlayerDetailManager> manager;
    std::vector<std::string> costs;
    int changes = 0;
};

TEST_F(NameChangeTest, TheFirstChangeOffersNoPriceAndTheSecondTheConfiguredOne) {
    Change("Annika");
    EXPECT_EQ(manager->data()->playerName(), "Annika");
    Change("Anni");
    EXPECT_EQ(manager->data()->playerName(), "Anni");
    EXPECT_EQ(costs, (std::vector<std::string>{"0", std::to_string(manager->data()->nameChangePrice())}));
    // If the configured price were 0, the comparison above would hold even with both changes sent
    // as free.
    EXPECT_GT(manager->data()->nameChangePrice(), 0);
}

TEST_F(NameChangeTest, AnAcceptedNameIsToldToItsReadersOnceWhateverAsked) {
    int told = 0;
    manager->data()->NameChanged.Add(this, [&] { ++told; });
    Change("Annika");
    EXPECT_EQ(told, 1) << "the manager itself tells of the change, with no window listening";
    // Replaces the accepting script with a reply that has a code but no player data, so there is
    // no new name to take over.
    Script([](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, R"({"id":4072})"}; });
    auto refused = manager->TryChangeName("Taken");
    RunUntil([&] { return refused.IsDone(); });
    // The count still stands at 1 from the accepted change, so the refusal raised no further
    // event.
    EXPECT_EQ(told, 1) << "a refused name changes nothing";
    EXPECT_EQ(manager->data()->playerName(), "Annika");
}

}  // namespace StartTests
